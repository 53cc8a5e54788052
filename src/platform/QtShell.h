#pragma once

#include "core/Shell.h"

namespace krn {

// The desktop's handlers through Qt: the default browser for web addresses, a detached process
// for programs.
class QtShell final : public Shell {
public:
    bool openUrl(const std::string& url) override;
    bool open(const std::filesystem::path& program,
              const std::vector<std::string>& parameters) override;
};

} // namespace krn
