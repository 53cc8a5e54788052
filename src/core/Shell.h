#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace krn {

// The desktop's own handlers for what the console hands over: a web address opens in the
// operator's browser, a helper program starts on its own.
class Shell {
public:
    virtual ~Shell() = default;

    // Opens the address with the system's "open" action; false when nothing could open it.
    virtual bool openUrl(const std::string& url) = 0;
    // Starts the program with these parameters (UTF-8), detached from the console and in the
    // console's working folder; false when it could not be started.
    virtual bool open(const std::filesystem::path& program,
                      const std::vector<std::string>& parameters) = 0;

protected:
    Shell() = default;
    Shell(const Shell&) = default;
    Shell& operator=(const Shell&) = default;
};

} // namespace krn
