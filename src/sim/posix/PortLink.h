#pragma once

#include <string>

namespace krn::sim {

// A symbolic link with a stable name pointing at the current pseudo-terminal, so a console
// configured with that name finds a restarted or replugged simulator again. An existing
// symbolic link at the name is replaced; any other file there is left alone and refused.
class PortLink {
public:
    // Throws std::runtime_error when the name is taken by something that is not a link.
    explicit PortLink(std::string linkPath);
    ~PortLink();
    PortLink(const PortLink&) = delete;
    PortLink& operator=(const PortLink&) = delete;

    void pointTo(const std::string& target);
    // Removes the link if it still points where this process put it.
    void remove();

private:
    std::string m_path;
    std::string m_target;
};

} // namespace krn::sim
