#include "platform/native/UserFolderRemoval.h"

#include "console/UserNames.h"

#include <algorithm>

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace krn {

#ifndef _WIN32

namespace {

// An open descriptor, closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int fd() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd;
};

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The names in an open folder, read in full before anything in it is removed.
std::vector<std::string> namesIn(int folder) {
    std::vector<std::string> names;
    const int listing = ::dup(folder);
    if (listing < 0)
        return names;
    DIR* dir = ::fdopendir(listing);
    if (dir == nullptr) {
        ::close(listing);
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

class FolderWalk {
public:
    explicit FolderWalk(dev_t device)
        : m_device(device) {}

    // Removes everything in the open folder at `path`. Nothing is followed: folders are opened
    // without following links, and anything else, links included, is unlinked by name.
    void empty(int folder, const std::string& path) {
        for (const std::string& name : namesIn(folder)) {
            const std::string inner = path + "/" + name;
            struct stat info {};
            if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
                m_leftOver.push_back(inner);
                continue;
            }
            if (S_ISDIR(info.st_mode))
                removeFolder(folder, name, inner, info.st_dev);
            else if (::unlinkat(folder, name.c_str(), 0) != 0)
                m_leftOver.push_back(inner);
        }
    }

    // Removes the folder `name` in `parent` with its content.
    void removeFolder(int parent, const std::string& name, const std::string& path, dev_t device) {
        if (device != m_device) {
            m_leftOver.push_back(path); // another file system mounted here
            return;
        }
        const Descriptor folder(::openat(parent, name.c_str(), kFolderFlags));
        if (!folder.isOpen()) {
            m_leftOver.push_back(path);
            return;
        }
        const std::size_t before = m_leftOver.size();
        empty(folder.fd(), path);
        // A folder kept by what is left in it is not a cause of its own.
        if (::unlinkat(parent, name.c_str(), AT_REMOVEDIR) != 0 && m_leftOver.size() == before)
            m_leftOver.push_back(path);
    }

    std::vector<std::string> takeLeftOver() { return std::move(m_leftOver); }

private:
    dev_t m_device;
    std::vector<std::string> m_leftOver;
};

} // namespace

UserFolderRemoval removeUserFolder(const std::filesystem::path& usersFolder,
                                   const std::string& name) {
    const std::vector<std::string> users = listUsers(usersFolder);
    if (std::find(users.begin(), users.end(), name) == users.end())
        return {FolderRemoval::NotAUser, {}};
    const Descriptor usersDir(::open(usersFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat info {};
    if (!usersDir.isOpen() ||
        ::fstatat(usersDir.fd(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return {FolderRemoval::Incomplete, {name}};
    if (S_ISLNK(info.st_mode)) {
        if (::unlinkat(usersDir.fd(), name.c_str(), 0) != 0)
            return {FolderRemoval::Incomplete, {name}};
        return {FolderRemoval::Removed, {}};
    }
    FolderWalk walk(info.st_dev);
    walk.removeFolder(usersDir.fd(), name, name, info.st_dev);
    std::vector<std::string> leftOver = walk.takeLeftOver();
    return {leftOver.empty() ? FolderRemoval::Removed : FolderRemoval::Incomplete,
            std::move(leftOver)};
}

#else

// Removal on Windows needs handles that do not follow reparse points; until it has them, it
// removes nothing rather than risk a folder outside the users folder.
UserFolderRemoval removeUserFolder(const std::filesystem::path&, const std::string& name) {
    return {FolderRemoval::Incomplete, {name}};
}

#endif

} // namespace krn
