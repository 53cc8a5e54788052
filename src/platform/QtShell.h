#pragma once

#include "core/Shell.h"

namespace krn {

// The desktop's handlers through QDesktopServices: the default browser for web addresses.
class QtShell final : public Shell {
public:
    bool openUrl(const std::string& url) override;
};

} // namespace krn
