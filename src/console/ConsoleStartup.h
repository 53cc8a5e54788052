#pragma once

#include "console/ConsoleModel.h"

#include <string>

namespace krn {

// Who used the console last, as the welcome window shows it.
struct PreviousLogin {
    std::string user;
    std::string enteredAt;
};

// The settings part of creating the welcome window: creates the users folder, takes the
// language of "LastLanguage" and reads the last login. Throws FolderCreationError when the users
// folder cannot be created; the console cannot start then.
PreviousLogin startWelcome(ConsoleModel& model);

// The settings part of creating the standard console: creates the log folder (throws
// FolderCreationError) and reads the paired serial number.
void startConsole(ConsoleModel& model);

} // namespace krn
