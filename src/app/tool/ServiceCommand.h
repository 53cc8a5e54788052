#pragma once

#include "core/Clock.h"
#include "service/CalibrationLogbook.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace krn::tool {

// `service --port PATH [--data-dir D] [--json] COMMAND`: the service and office settings and
// the service procedures of the furnace on PATH, through the console's own logic.
struct ServiceCommand {
    enum class Action : std::uint8_t {
        Params,
        Set,
        ResetCounter,
        Correction,
        SupportTemperature,
        Clock,
        Economy,
        Cooler,
        Valve,
        Run,
    };

    Action action = Action::Params;
    std::string port;
    std::optional<std::filesystem::path> dataDir;
    bool json = false;
    std::size_t field = 0; // set: the office field, by its place in the window
    std::string text;      // set: the value as typed
    // correction (-299..300), support-temperature (0..400), economy (90 off .. 96 max),
    // cooler and valve (1 on, 0 off)
    int value = 0;
    LocalDateTime clock;                                     // clock
    LogbookProcedure procedure = LogbookProcedure::Autotest; // run

    // set and reset-counter change the office parameters: they ask for the service password.
    bool needsPassword() const { return action == Action::Set || action == Action::ResetCounter; }
};

struct ServiceParse {
    std::optional<ServiceCommand> command;
    std::string error; // when there is no command
};

// The arguments after "service".
ServiceParse parseServiceCommand(std::span<const std::string> args);

// A real calendar day the furnace's clock can hold (years 2000 to 2099).
bool possibleDate(int year, int month, int day);

// The economy setting as the command writes it: "off", "91" to "95", "max".
std::string economyWord(std::uint8_t setting);

} // namespace krn::tool
