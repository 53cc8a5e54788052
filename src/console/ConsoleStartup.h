#pragma once

#include "console/ConsoleModel.h"

namespace krn {

// Who logged in last, from the console's settings; "Unknown" in the current language for what
// they do not say.
PreviousLogin readLastLogin(const ConsoleModel& model);

// The settings part of creating the welcome window: creates the users folder, takes the
// language of "LastLanguage" and reads the last login. Throws FolderCreationError when the users
// folder cannot be created; the console cannot start then.
PreviousLogin startWelcome(ConsoleModel& model);

// The settings part of creating the standard console: creates the log folder (throws
// FolderCreationError) and reads the paired serial number.
void startConsole(ConsoleModel& model);

} // namespace krn
