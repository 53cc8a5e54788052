#pragma once

#include <filesystem>

namespace krn {

// The factory program file the console loads at start-up: the one under the program folder
// when it is there, else the one installed beside the executable (an installed console keeps
// its program folder among the user's data, where installation puts no factory file). When
// neither exists, the program folder's path: loading it then gives an empty factory library.
std::filesystem::path findFactoryLibraryFile(const std::filesystem::path& programFolder,
                                             const std::filesystem::path& executableFolder);

} // namespace krn
