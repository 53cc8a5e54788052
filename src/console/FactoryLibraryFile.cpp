/*
 * Picks the factory program file's path by checking the program folder first and the executable
 * folder second.
 */
#include "console/FactoryLibraryFile.h"

#include "programs/ProgramFiles.h"

namespace krn {

std::filesystem::path findFactoryLibraryFile(const std::filesystem::path& programFolder,
                                             const std::filesystem::path& executableFolder) {
    const std::filesystem::path own = factoryFilePath(programFolder);
    // Filesystem errors count as the file being absent instead of throwing. The same error code is
    // reused for both checks.
    std::error_code error;
    // With no executable folder there is nothing to fall back on, so the program folder's path is
    // returned even when the file is missing.
    if (std::filesystem::is_regular_file(own, error) || executableFolder.empty())
        return own;
    const std::filesystem::path installed = factoryFilePath(executableFolder);
    return std::filesystem::is_regular_file(installed, error) ? installed : own;
}

} // namespace krn
