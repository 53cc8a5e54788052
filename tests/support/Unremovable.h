#pragma once

#include <filesystem>

#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace krn::test {

// A file that cannot be removed while this lives: immutable where the process may set that
// (as root), else in a folder it may not write to.
class Unremovable {
public:
    explicit Unremovable(const std::filesystem::path& file)
        : m_file(file) {
        m_immutable = setImmutable(true);
        if (!m_immutable)
            std::filesystem::permissions(file.parent_path(),
                                         std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    }
    ~Unremovable() {
        if (m_immutable)
            setImmutable(false);
        else
            std::filesystem::permissions(m_file.parent_path(), std::filesystem::perms::owner_all);
    }
    // False where nothing stops the removal: as root on a file system without the immutable
    // flag, folder permissions do not hold. The test has nothing to show there.
    bool holds() const {
#ifdef __linux__
        return m_immutable || ::geteuid() != 0;
#else
        return true;
#endif
    }
    Unremovable(const Unremovable&) = delete;
    Unremovable& operator=(const Unremovable&) = delete;

private:
    bool setImmutable([[maybe_unused]] bool on) const {
#ifdef __linux__
        const int fd = ::open(m_file.c_str(), O_RDONLY);
        int flags = 0;
        bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        if (fd >= 0)
            ::close(fd);
        return done;
#else
        return false;
#endif
    }

    std::filesystem::path m_file;
    bool m_immutable = false;
};

} // namespace krn::test
