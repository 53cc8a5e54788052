#pragma once

#include "core/Shell.h"

#include <filesystem>
#include <string>
#include <vector>

namespace krn::test {

// A desktop that records every address and program handed to it and answers as the test chose.
class FakeShell final : public Shell {
public:
    struct Launch {
        std::filesystem::path program;
        std::vector<std::string> parameters;
        bool operator==(const Launch&) const = default;
    };

    bool openUrl(const std::string& url) override {
        opened.push_back(url);
        return opens;
    }
    bool open(const std::filesystem::path& program,
              const std::vector<std::string>& parameters) override {
        launched.push_back({program, parameters});
        return opens;
    }

    bool opens = true;
    std::vector<std::string> opened;
    std::vector<Launch> launched;
};

} // namespace krn::test
