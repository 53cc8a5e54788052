#pragma once

#include "app/tool/UsersCommand.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace krn::tool {

// `service-password [--data-dir D]`: stores the slow hash of the password on stdin's first
// line as the service password of D's console_parameters.ini.
struct ServicePasswordCommand {
    std::optional<std::filesystem::path> dataDir;
};

struct ServicePasswordParse {
    std::optional<ServicePasswordCommand> command;
    std::string error; // when there is no command
};

// The arguments after "service-password".
ServicePasswordParse parseServicePasswordCommand(std::span<const std::string> args);

// Hashes and stores the password; returns the exit status: 1 for an empty password (it would
// open nothing), 3 when the file cannot be written.
int storeServicePassword(const ServicePasswordCommand& command, const UserServices& services,
                         std::ostream& out, std::ostream& err);

// The folder a service command works in: D, else the console's program folder; nothing when
// neither is known.
std::optional<std::filesystem::path>
serviceDataFolder(const std::optional<std::filesystem::path>& dataDir,
                  const UserServices& services);

// The first line of `in` without its line end; nothing at the end of input.
std::optional<std::string> firstLine(std::istream* in);

} // namespace krn::tool
