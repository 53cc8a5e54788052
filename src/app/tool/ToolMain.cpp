#include "app/tool/Tool.h"

#include <iostream>

#ifdef KRN_TOOL_QT_SERVICES
#include "app/ToolReport.h"
#include "app/ToolUsers.h"
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
#ifdef KRN_TOOL_QT_SERVICES
    return krn::tool::runTool(
        args, std::cout, std::cerr,
        {.users = krn::consoleUserServices(std::cin), .writeReport = krn::pdfReportWriter()});
#else
    return krn::tool::runTool(args, std::cout, std::cerr);
#endif
}
