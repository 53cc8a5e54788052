/*
 * Keeps a symbolic link at a fixed name pointing at the current pseudo-terminal. The constructor
 * and pointTo refuse a name held by anything but a link; pointTo swaps the link in through a
 * temporary name, and remove (also run by the destructor) deletes it only while it still points
 * where pointTo last put it.
 */
#include "sim/posix/PortLink.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace krn::sim {

namespace {

bool isOtherThanLink(const std::string& path) {
    struct stat info {};
    // lstat inspects the link itself, not what it points to; a missing name returns false, so it
    // may be created.
    if (lstat(path.c_str(), &info) != 0)
        return false; // nothing there
    return !S_ISLNK(info.st_mode);
}

std::string linkTarget(const std::string& path) {
    char buffer[4096];
    const ssize_t n = readlink(path.c_str(), buffer, sizeof buffer - 1);
    // readlink does not terminate the text, so its length is used; a failure gives an empty
    // string, which never matches a recorded target.
    return n < 0 ? std::string{} : std::string(buffer, static_cast<std::size_t>(n));
}

} // namespace

PortLink::PortLink(std::string linkPath)
    : m_path(std::move(linkPath)) {
    if (isOtherThanLink(m_path))
        throw std::runtime_error(m_path + " exists and is not a symbolic link; not replacing it");
}

PortLink::~PortLink() {
    remove();
}

void PortLink::pointTo(const std::string& target) {
    if (isOtherThanLink(m_path))
        throw std::runtime_error(m_path + " exists and is not a symbolic link; not replacing it");
    // Build the new link beside the old one and rename it over, so the name never dangles.
    const std::string temporary = m_path + ".new";
    if (isOtherThanLink(temporary))
        throw std::runtime_error(temporary +
                                 " exists and is not a symbolic link; not replacing it");
    ::unlink(temporary.c_str());
    if (::symlink(target.c_str(), temporary.c_str()) != 0 ||
        ::rename(temporary.c_str(), m_path.c_str()) != 0)
        throw std::runtime_error("cannot create the link " + m_path + ": " + std::strerror(errno));
    // Recorded only after the rename succeeded, so remove never deletes a link this object did not
    // place.
    m_target = target;
}

void PortLink::remove() {
    // A link since pointed elsewhere is left in place.
    if (!m_target.empty() && linkTarget(m_path) == m_target)
        ::unlink(m_path.c_str());
    // Cleared so a second call, as from the destructor after closePort, does nothing.
    m_target.clear();
}

} // namespace krn::sim
