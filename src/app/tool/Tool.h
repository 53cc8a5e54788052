#pragma once

#include "app/tool/ReportCommand.h"
#include "app/tool/ToolFurnace.h"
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
    kExitNoFurnace = 4, // `service`: no furnace answers on the port
    kExitRefused = 5,   // `service`: the password, the value or the furnace's state refuses it
};

// Runs krn-tool with the arguments after the program name; output goes to `out`, messages and
// errors to `err`. Returns the exit status.
int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// What commands reach beyond their arguments; main supplies the console's own.
struct ToolServices {
    UserServices users;              // the `users` command's store and folder
    ReportWriter writeReport;        // `report`'s PDF writer
    ServiceFurnaceMaker openFurnace; // `service`'s furnace on a port
};
// The same with the services within reach.
int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const ToolServices& services);

} // namespace krn::tool
