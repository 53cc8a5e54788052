#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace krn {

// A user is a folder in the users folder named after them. A name must make a folder that
// every platform the console runs on can hold, so Windows' rules apply everywhere.
std::string trimUserName(std::string_view typed);
bool isValidUserName(std::string_view name);

enum class NewUserName : std::uint8_t { Ok, Invalid, Exists };

// A name for a new user (already trimmed). Anything in the users folder that differs from it
// only in case makes it "exists": on Windows it would be the same folder.
NewUserName checkNewUserName(std::string_view name, const std::filesystem::path& usersFolder);

// The users: folders in the users folder and links to folders, in case-insensitive order.
std::vector<std::string> listUsers(const std::filesystem::path& usersFolder);

} // namespace krn
