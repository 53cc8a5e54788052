#pragma once

#include "core/IniFile.h"
#include "programs/EndProgramSettings.h"

#include <filesystem>
#include <string>

namespace krn {

struct ConsoleModel;

// Who is logged in, with the settings of theirs the console keeps in memory from the login on.
struct UserLogin {
    std::string name;
    std::filesystem::path folder;
    IniFile parameters; // user_parameters.ini in the user's folder
    EndProgramSettings endProgram;
};

// The program settings window belongs to a user: its menu item is offered only after a login.
bool programSettingsEnabled(const ConsoleModel& model);

} // namespace krn
