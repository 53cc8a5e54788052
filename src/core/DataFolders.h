#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace krn {

// Where the console keeps its settings, users, logs and telemetry (the "program folder"): the
// folder given on the command line, else the executable's folder when the console may write
// there (a portable install), else the per-user data folder.
struct DataRootSources {
    std::optional<std::filesystem::path> overrideFolder;
    std::filesystem::path executableFolder;
    std::filesystem::path userDataFolder;
};

std::filesystem::path
chooseDataRoot(const DataRootSources& sources,
               const std::function<bool(const std::filesystem::path&)>& isWritable);

// True when a file can be created in the folder (it is created and removed again).
bool isFolderWritable(const std::filesystem::path& folder);

// A folder the console needs and could not create; what() is the operator's message.
class FolderCreationError : public std::runtime_error {
public:
    explicit FolderCreationError(const std::filesystem::path& folder);
};

// Creates the folder (and its parents) when missing; throws FolderCreationError otherwise.
void createFolder(const std::filesystem::path& folder);

// A path as UTF-8 text, for messages and settings.
std::string pathToUtf8(const std::filesystem::path& path);
// A path from UTF-8 text, as settings store it.
std::filesystem::path pathFromUtf8(std::string_view text);

} // namespace krn
