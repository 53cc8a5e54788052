#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace krn::tool {

// `user-settings show FILE [--json]` and `user-settings set FILE [--end-sound WAV |
// --system-sound] [--end-window on|off]`: a user's end-of-program settings in their
// user_parameters.ini, read as a login reads them and written as the program settings window
// saves them.
struct UserSettingsCommand {
    enum class Action : std::uint8_t { Show, Set };

    Action action = Action::Show;
    std::filesystem::path file;
    bool json = false;                          // show
    std::optional<std::filesystem::path> sound; // set: --end-sound
    bool systemSound = false;                   // set: --system-sound
    std::optional<bool> window;                 // set: --end-window
};

struct UserSettingsParse {
    std::optional<UserSettingsCommand> command;
    std::string error; // when there is no command
};

// The arguments after "user-settings".
UserSettingsParse parseUserSettingsCommand(std::span<const std::string> args);

// Runs the command; returns the exit status.
int runUserSettings(const UserSettingsCommand& command, std::ostream& out, std::ostream& err);

} // namespace krn::tool
