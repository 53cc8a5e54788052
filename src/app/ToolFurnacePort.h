#pragma once

#include "app/tool/ToolFurnace.h"

namespace krn {

// krn-tool's furnace on a serial port or a pseudo-terminal, in real time on Qt's event loop;
// SIGINT, SIGTERM and SIGHUP interrupt the command.
tool::ServiceFurnaceMaker serialServiceFurnace();

} // namespace krn
