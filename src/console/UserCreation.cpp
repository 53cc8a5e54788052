/*
 * Creates a new user's folder under the users folder and stores the user's password, removing the
 * folder again when the password cannot be stored.
 */
#include "console/UserCreation.h"

#include "core/DataFolders.h"

namespace krn {

UserCreation createUser(const std::filesystem::path& usersFolder, const std::string& name,
                        UserStore& store, const PasswordHasher& hasher, const Password& password) {
    const std::filesystem::path folder = usersFolder / pathFromUtf8(name);
    std::error_code error;
    std::filesystem::create_directories(usersFolder, error);
    // create_directory returns false when the folder already exists, so an existing folder counts
    // as a failure rather than being reused.
    if (error || !std::filesystem::create_directory(folder, error))
        return UserCreation::FolderFailed;
    if (!storePassword(store, hasher, name, password)) {
        // The error from this removal is not checked; the result is PasswordFailed either way.
        std::filesystem::remove(folder, error);
        return UserCreation::PasswordFailed;
    }
    return UserCreation::Created;
}

} // namespace krn
