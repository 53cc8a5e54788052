#pragma once

#include "console/UserStore.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace krn::tool {

// `users list|add NAME|verify NAME|delete NAME [--data-dir D] [--user-store FILE] [--json]`:
// the console's users as the welcome window keeps them. The password is stdin's first line.
struct UsersCommand {
    enum class Action : std::uint8_t { List, Add, Verify, Delete };

    Action action = Action::List;
    std::string name; // add, verify, delete
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> userStore;
    bool json = false;
};

struct UsersParse {
    std::optional<UsersCommand> command;
    std::string error; // when there is no command
};

// The arguments after "users".
UsersParse parseUsersCommand(std::span<const std::string> args);

// What the command reaches beyond its arguments; main supplies the console's own. Without an
// `openStore` the command cannot run.
struct UserServices {
    std::istream* in = nullptr;
    // The INI file given, or the console's password store when none is.
    std::function<std::unique_ptr<UserStore>(const std::optional<std::filesystem::path>&)>
        openStore;
    std::function<std::filesystem::path()> programFolder;
};

// Runs the command; returns the exit status.
int runUsers(const UsersCommand& command, const UserServices& services, std::ostream& out,
             std::ostream& err);

} // namespace krn::tool
