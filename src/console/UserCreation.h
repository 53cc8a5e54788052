#pragma once

#include "console/PasswordHasher.h"
#include "console/StoredPassword.h"
#include "console/UserStore.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace krn {

enum class UserCreation : std::uint8_t { Created, FolderFailed, PasswordFailed };

// A new user: the folder first (the users folder too when missing), then the password. A
// password the store does not take removes the folder again, so no user is left who could never
// log in nor be deleted. The name must have passed checkNewUserName.
UserCreation createUser(const std::filesystem::path& usersFolder, const std::string& name,
                        UserStore& store, const PasswordHasher& hasher, const Password& password);

} // namespace krn
