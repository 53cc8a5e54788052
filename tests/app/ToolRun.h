#pragma once

#include "app/tool/Tool.h"

#include <sstream>
#include <string>
#include <vector>

namespace krn::test {

// What one krn-tool command printed and returned.
struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

inline ToolRun runToolCaptured(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = tool::runTool(args, out, err);
    return {status, out.str(), err.str()};
}

} // namespace krn::test
