#include "app/tool/Tool.h"

#include <iostream>

#ifdef KRN_TOOL_CONSOLE_USERS
#include "app/ToolUsers.h"
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
#ifdef KRN_TOOL_CONSOLE_USERS
    return krn::tool::runTool(args, std::cout, std::cerr, krn::consoleUserServices(std::cin));
#else
    return krn::tool::runTool(args, std::cout, std::cerr);
#endif
}
