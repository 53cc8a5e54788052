#include "app/tool/Tool.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return krn::tool::runTool(args, std::cout, std::cerr);
}
