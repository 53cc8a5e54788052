#pragma once

#include <string>

namespace krn {

// The desktop's own handlers for what the console hands over: a web address opens in the
// operator's browser.
class Shell {
public:
    virtual ~Shell() = default;

    // Opens the address with the system's "open" action; false when nothing could open it.
    virtual bool openUrl(const std::string& url) = 0;

protected:
    Shell() = default;
    Shell(const Shell&) = default;
    Shell& operator=(const Shell&) = default;
};

} // namespace krn
