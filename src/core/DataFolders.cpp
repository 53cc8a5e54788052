/*
 * Chooses the data folder, tests whether a folder accepts new files, creates folders on demand and
 * converts paths to and from UTF-8. chooseDataRoot takes the writability test as a parameter, so
 * isFolderWritable can be passed in or a test can pass its own.
 */
#include "core/DataFolders.h"

#include <fstream>
#include <system_error>

namespace krn {

std::filesystem::path
chooseDataRoot(const DataRootSources& sources,
               const std::function<bool(const std::filesystem::path&)>& isWritable) {
    // An override that is present but empty counts as absent.
    if (sources.overrideFolder && !sources.overrideFolder->empty())
        return *sources.overrideFolder;
    if (isWritable(sources.executableFolder))
        return sources.executableFolder;
    return sources.userDataFolder;
}

bool isFolderWritable(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return false;
    const std::filesystem::path probe = folder / ".krn-write-probe";
    bool written = false;
    {
        // The stream closes at the end of this block, before the probe is removed.
        std::ofstream file(probe, std::ios::binary | std::ios::trunc);
        written = file.good();
    }
    std::filesystem::remove(probe, error);
    return written;
}

std::string pathToUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::filesystem::path pathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

FolderCreationError::FolderCreationError(const std::filesystem::path& folder)
    : std::runtime_error("Cannot create " + pathToUtf8(folder) + " directory.") {}

void createFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error))
        return;
    // Errors are not reported here; the is_directory check below decides, so a file at that path
    // also ends in FolderCreationError.
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder, error))
        throw FolderCreationError(folder);
}

} // namespace krn
