#pragma once

#include "app/tool/UsersCommand.h"

#include <istream>

namespace krn {

// krn-tool's way to the console's users: the console's password store (or the INI file given)
// and its program folder, found as the console finds them.
tool::UserServices consoleUserServices(std::istream& in);

} // namespace krn
