#pragma once

#include "console/UserFolderRemover.h"

#include <filesystem>
#include <string>

namespace krn {

// Removes a user's folder and everything in it, and nothing outside the users folder: the name
// must be a listed user, never a path; a user folder that is a link goes as a link; links inside
// go as links, never their targets; mounted file systems inside are left alone.
UserFolderRemoval removeUserFolder(const std::filesystem::path& usersFolder,
                                   const std::string& name);

// The removal above, for the deletion of a user.
class ConfinedUserFolderRemover final : public UserFolderRemover {
public:
    UserFolderRemoval remove(const std::filesystem::path& usersFolder,
                             const std::string& name) override {
        return removeUserFolder(usersFolder, name);
    }
};

} // namespace krn
