#pragma once

#include "service/CalibrationLogbook.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace krn::tool {

// `logbook FILE [--serial N]`: the calibration logbook, one line per entry with the parameters
// it changed since the furnace's entry before.
struct LogbookCommand {
    std::filesystem::path file;
    std::optional<std::uint32_t> serial;
};

struct LogbookParse {
    std::optional<LogbookCommand> command;
    std::string error; // when there is no command
};

// The arguments after "logbook".
LogbookParse parseLogbookCommand(std::span<const std::string> args);

// One entry as the command prints it, against the parameters of the furnace's entry before
// (none: its first entry):
//   2026-03-01 10:15:00 #123456 model 24 drive-calibration completed step 4: closingPulses
//   1860 -> 2100, closingSeconds 12 -> 14
// after the colon "no change", "first entry" and every field, or "no parameters read".
std::string logbookEntryLine(const LogbookEntry& entry,
                             const std::optional<ControllerParams>& before);

// Prints the entries; lines that are no entry are named on `err` and skipped. Returns the exit
// status: 3 when the file cannot be read.
int showLogbook(const LogbookCommand& command, std::ostream& out, std::ostream& err);

} // namespace krn::tool
