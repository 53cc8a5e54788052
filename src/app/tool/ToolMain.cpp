/*
 * Program entry: hands the arguments after argv[0] and the standard streams to runTool and returns
 * its exit status. With KRN_TOOL_QT_SERVICES it also passes user services reading stdin, a report
 * writer and a serial furnace maker.
 */
#include "app/tool/Tool.h"

#include <iostream>

#ifdef KRN_TOOL_QT_SERVICES
#include "app/ToolFurnacePort.h"
#include "app/ToolReport.h"
#include "app/ToolUsers.h"
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
#ifdef KRN_TOOL_QT_SERVICES
    return krn::tool::runTool(args, std::cout, std::cerr,
                              {.users = krn::consoleUserServices(std::cin),
                               .writeReport = krn::pdfReportWriter(),
                               .openFurnace = krn::serialServiceFurnace()});
#else
    return krn::tool::runTool(args, std::cout, std::cerr);
#endif
}
