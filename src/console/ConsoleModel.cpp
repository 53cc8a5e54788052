/*
 * Builds one installation's shared records under its program folder, and switches the logged-in
 * user together with the program settings that follow the user.
 */
#include "console/ConsoleModel.h"

#include "core/DataFolders.h"
#include "programs/IniProgramSettings.h"

namespace krn {

ConsolePaths ConsolePaths::under(const std::filesystem::path& programFolder) {
    // Example: a program folder P gives P/Users, P/Logs, P/FactorySetting, P/Telemetry,
    // P/console_parameters.ini and P/Updates/Updater, in ConsolePaths' field order.
    return {programFolder,
            programFolder / "Users",
            programFolder / "Logs",
            programFolder / "FactorySetting",
            programFolder / "Telemetry",
            programFolder / "console_parameters.ini",
            programFolder / "Updates" / "Updater"};
}

ConsoleModel::ConsoleModel(const Clock& clockSource, const std::filesystem::path& programFolder)
    : clock(clockSource)
    , paths(ConsolePaths::under(programFolder))
    , log(clockSource, paths.logs)
    , consoleParameters(paths.consoleParameters) {}

void ConsoleModel::logIn(const std::string& name) {
    const std::filesystem::path folder = paths.users / pathFromUtf8(name);
    IniFile parameters(folder / IniProgramSettings::kSettingsFileName);
    const EndProgramSettings endProgram = loadEndProgramSettings(parameters);
    // The end-program settings are read before the settings file is moved into the login; emplace
    // replaces any user already logged in.
    login.user.emplace(UserLogin{name, folder, std::move(parameters), endProgram, {}});
    programSettings.setUser(name, folder);
}

void ConsoleModel::logOut() {
    login.user.reset();
    programSettings.clearUser();
}

} // namespace krn
