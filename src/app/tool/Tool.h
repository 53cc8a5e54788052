#pragma once

#include "app/tool/UsersCommand.h"

#include <ostream>
#include <string>
#include <vector>

namespace krn::tool {

enum ExitStatus : int {
    kExitOk = 0,
    kExitCheckFailed = 1,
    kExitUsage = 2,
    kExitFile = 3,
};

// Runs krn-tool with the arguments after the program name; output goes to `out`, messages and
// errors to `err`. Returns the exit status.
int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The same with the console's users within reach of the `users` command.
int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const UserServices& users);

} // namespace krn::tool
