#pragma once

#include "core/Shell.h"

#include <string>
#include <vector>

namespace krn::test {

// A desktop that records every address handed to it and answers as the test chose.
class FakeShell final : public Shell {
public:
    bool openUrl(const std::string& url) override {
        opened.push_back(url);
        return opens;
    }

    bool opens = true;
    std::vector<std::string> opened;
};

} // namespace krn::test
