#pragma once

#include "programs/ProgramFile.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace krn::tool {

// `telemetry show FILE [--json]`: the recorded run of a telemetry file;
// `telemetry export FILE --csv [--out OUT]`: its samples as CSV, into OUT or printed.
struct TelemetryCommand {
    enum class Action : std::uint8_t { Show, ExportCsv };

    Action action = Action::Show;
    std::filesystem::path file;
    bool json = false;
    std::optional<std::filesystem::path> out;
};

struct TelemetryParse {
    std::optional<TelemetryCommand> command;
    std::string error; // when there is no command
};

// The arguments after "telemetry".
TelemetryParse parseTelemetryCommand(std::span<const std::string> args);

// Shows or exports the file's recorded run; returns the exit status: 3 when the file holds no
// recorded run or OUT cannot be written.
int runTelemetry(const TelemetryCommand& command, const ProgramFileContent& content,
                 std::ostream& out, std::ostream& err);

} // namespace krn::tool
