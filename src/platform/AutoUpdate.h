#pragma once

#include <filesystem>
#include <string>

namespace krn {

// The updater program as this platform names it, in the program folder.
std::filesystem::path updaterProgram(const std::filesystem::path& programFolder);

// The automatic-update setting, "Autoupdate" in the console's settings store (the user's
// registry key on Windows), read once at start: the console never changes it. Empty when it
// is not set.
std::string readAutoupdateSetting();

} // namespace krn
