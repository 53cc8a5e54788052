#pragma once

#include "core/Clock.h"
#include "core/IniFile.h"
#include "programs/EndProgramSettings.h"

#include <filesystem>
#include <optional>
#include <string>

namespace krn {

struct ConsoleModel;

// Who is logged in, with the settings of theirs the console keeps in memory from the login on.
struct UserLogin {
    std::string name;
    std::filesystem::path folder;
    IniFile parameters; // user_parameters.ini in the user's folder
    EndProgramSettings endProgram;
    std::string enteredAt; // the login's date-time text
};

// Who used the console before, as the welcome window shows it.
struct PreviousLogin {
    std::string user;
    std::string enteredAt;
};

// The console's login: the user logged in (none before the first login and after a logout or a
// deletion) and the one shown as previous.
struct LoginState {
    std::optional<UserLogin> user;
    PreviousLogin previous;

    bool loggedIn() const { return user.has_value(); }
    // True when `name` is the user logged in now: a click on them changes nothing.
    bool isActive(const std::string& name) const { return user && user->name == name; }
};

// The date-time text of logins: "05.03.2013 14:07:05", local time without a time zone.
std::string loginTimeText(const LocalDateTime& time);

// The program settings window belongs to a user: its menu item is offered only after a login.
bool programSettingsEnabled(const ConsoleModel& model);

} // namespace krn
