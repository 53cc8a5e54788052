#pragma once

#include "app/tool/ServiceCommand.h"
#include "app/tool/ToolFurnace.h"
#include "app/tool/UsersCommand.h"

#include <ostream>

namespace krn::tool {

// Carries out a service command on the furnace `openFurnace` makes for its port: the settings
// and office writes read back afterwards, the procedures followed to their end. Progress, the
// furnace's log lines and boxes go to `err`; the result to `out`. Returns the exit status: 0 ok,
// 1 an error or an aborted procedure, 4 no furnace, 5 refused. A refused command sends nothing;
// a wrong password or value is refused before the port is opened.
int runService(const ServiceCommand& command, const ServiceFurnaceMaker& openFurnace,
               const UserServices& services, std::ostream& out, std::ostream& err);

} // namespace krn::tool
