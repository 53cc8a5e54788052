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

// Removes a user's folder and everything in it, and nothing outside the users folder: the name
// must be a listed user, never a path; a user folder that is a link goes as a link; links inside
// go as links, never their targets; mounted file systems inside are left alone.
UserFolderRemoval removeUserFolder(const std::filesystem::path& usersFolder,
                                   const std::string& name);

} // namespace krn
