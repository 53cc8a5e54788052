#include "console/ConsoleModel.h"

namespace krn {

ConsolePaths ConsolePaths::under(const std::filesystem::path& programFolder) {
    return {programFolder,
            programFolder / "Users",
            programFolder / "Logs",
            programFolder / "FactorySetting",
            programFolder / "Telemetry",
            programFolder / "console_parameters.ini"};
}

ConsoleModel::ConsoleModel(const Clock& clockSource, const std::filesystem::path& programFolder)
    : clock(clockSource)
    , paths(ConsolePaths::under(programFolder))
    , log(clockSource, paths.logs)
    , consoleParameters(paths.consoleParameters) {}

} // namespace krn
