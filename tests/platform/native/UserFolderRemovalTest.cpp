#include "platform/native/UserFolderRemoval.h"

#include "support/TempFolder.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace krn {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A file that cannot be removed while this lives: immutable where the process may set that
// (as root), else in a folder it may not write to.
class Unremovable {
public:
    explicit Unremovable(const fs::path& file)
        : m_file(file) {
        m_immutable = setImmutable(true);
        if (!m_immutable)
            fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    }
    ~Unremovable() {
        if (m_immutable)
            setImmutable(false);
        else
            fs::permissions(m_file.parent_path(), fs::perms::owner_all);
    }
    Unremovable(const Unremovable&) = delete;
    Unremovable& operator=(const Unremovable&) = delete;

private:
    bool setImmutable(bool on) const {
        const int fd = ::open(m_file.c_str(), O_RDONLY);
        int flags = 0;
        bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        if (fd >= 0)
            ::close(fd);
        return done;
    }

    fs::path m_file;
    bool m_immutable = false;
};

class UserFolderRemovalTest : public ::testing::Test {
protected:
    UserFolderRemovalTest() {
        fs::create_directory(users / "Анна");
        fs::create_directories(outside / "kept" / "deep");
        writeFile(outside / "kept" / "deep" / "data.txt", "outside");
        writeFile(outside / "shared.txt", "linked twice");
    }

    test::TempFolder users;
    test::TempFolder outside;
};

TEST_F(UserFolderRemovalTest, everythingInsideGoesAndNothingOutside) {
    const fs::path anna = users / "Анна";
    fs::create_directories(anna / ".скрытая" / "глубже" / ".ещё");
    writeFile(anna / "user_parameters.ini", "[KRN USER Parameters]\r\n");
    writeFile(anna / ".скрытая" / "глубже" / ".ещё" / ".файл", "hidden");
    fs::create_directory_symlink(outside / "kept", anna / "to folder");
    fs::create_symlink(outside / "shared.txt", anna / ".скрытая" / "to file");
    fs::create_hard_link(outside / "shared.txt", anna / "hard link");

    const UserFolderRemoval removal = removeUserFolder(users.path(), "Анна");
    EXPECT_EQ(removal.result, FolderRemoval::Removed);
    EXPECT_TRUE(removal.leftOver.empty());
    EXPECT_FALSE(fs::exists(fs::symlink_status(anna)));
    EXPECT_EQ(test::bytesOf(outside / "kept" / "deep" / "data.txt"), "outside");
    EXPECT_EQ(test::bytesOf(outside / "shared.txt"), "linked twice");
    EXPECT_EQ(fs::hard_link_count(outside / "shared.txt"), 1U);
}

TEST_F(UserFolderRemovalTest, aUserFolderThatIsALinkGoesAsALink) {
    fs::create_directory_symlink(outside / "kept", users / "Linked");
    const UserFolderRemoval removal = removeUserFolder(users.path(), "Linked");
    EXPECT_EQ(removal.result, FolderRemoval::Removed);
    EXPECT_FALSE(fs::exists(fs::symlink_status(users / "Linked")));
    EXPECT_EQ(test::bytesOf(outside / "kept" / "deep" / "data.txt"), "outside");
}

TEST_F(UserFolderRemovalTest, onlyAListedUserByItsNameIsRemoved) {
    writeFile(users / "notes", "not a user");
    fs::create_directory(users / "Анна" / "sub");
    for (const char* name : {"", ".", "..", "Анна/sub", "../Анна", "notes", "анна", "Nobody"}) {
        const UserFolderRemoval removal = removeUserFolder(users.path(), name);
        EXPECT_EQ(removal.result, FolderRemoval::NotAUser) << name;
    }
    EXPECT_TRUE(fs::exists(users / "Анна" / "sub"));
    EXPECT_TRUE(fs::exists(users / "notes"));
    EXPECT_TRUE(fs::exists(outside / "kept"));
}

TEST_F(UserFolderRemovalTest, whatCannotGoIsReportedAndTheRestGoes) {
    const fs::path anna = users / "Анна";
    fs::create_directories(anna / "locked");
    fs::create_directories(anna / "free");
    writeFile(anna / "locked" / "stays.txt", "kept");
    writeFile(anna / "free" / "goes.txt", "gone");
    {
        const Unremovable lock(anna / "locked" / "stays.txt");
        const UserFolderRemoval removal = removeUserFolder(users.path(), "Анна");
        EXPECT_EQ(removal.result, FolderRemoval::Incomplete);
        EXPECT_EQ(removal.leftOver, std::vector<std::string>{"Анна/locked/stays.txt"});
    }
    EXPECT_EQ(test::bytesOf(anna / "locked" / "stays.txt"), "kept");
    EXPECT_FALSE(fs::exists(anna / "free"));
}

} // namespace
} // namespace krn
