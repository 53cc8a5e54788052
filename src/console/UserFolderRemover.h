#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace krn {

enum class FolderRemoval : std::uint8_t {
    Removed,    // the user's folder is gone
    NotAUser,   // the name is not one of the listed users; nothing was touched
    Incomplete, // some entries could not go; they are in `leftOver`
};

struct UserFolderRemoval {
    FolderRemoval result = FolderRemoval::NotAUser;
    // What stays, relative to the users folder: the entries whose removal failed, entries on
    // another file system, or the user's folder itself.
    std::vector<std::string> leftOver;
};

// Removing a user's folder must never reach outside the users folder, which takes the
// platform's own calls; the deletion of a user asks it here.
class UserFolderRemover {
public:
    virtual ~UserFolderRemover() = default;
    virtual UserFolderRemoval remove(const std::filesystem::path& usersFolder,
                                     const std::string& name) = 0;
};

} // namespace krn
