#pragma once

#include "sim/SimulatorConfig.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace krn::sim {

// How the simulator process is to run, from its command line.
struct SimRunOptions {
    SimulatorConfig config;
    double speed = 1.0; // simulated seconds per real second
    std::optional<std::string> linkPath;
    std::optional<double> startTemperature; // else the room's
    bool clockGiven = false; // else the controller's clock starts at the host's local time
    std::optional<std::uint8_t> startError;
    std::optional<double> unplugAfterSeconds;
    std::optional<double> unplugForSeconds; // without it the cable stays out until "replug"
    bool control = true;                    // read trainer commands from standard input
    bool verbose = false;                   // log every command with its argument bytes
    // The process that started this one: the simulator ends when that parent is gone, so a
    // console that crashed leaves none behind.
    std::optional<int> parentPid;
};

struct ParsedOptions {
    std::optional<SimRunOptions> options; // empty on an error or when help or version was asked
    std::string error;
    bool help = false;
    bool version = false;
};

// Parses the arguments after the program name.
ParsedOptions parseSimOptions(std::span<const std::string_view> args);

// The option summary printed by --help.
std::string simUsage();

} // namespace krn::sim
