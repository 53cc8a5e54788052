/*
 * Tests removeUserFolder, which deletes one user's folder inside a users folder. It reports
 * Removed, Incomplete with the relative paths left behind, or NotAUser. Each test gets two
 * temporary folders: users, holding the folder Анна, and outside, whose files are reached from
 * inside through links and must survive. Removal must not follow symbolic links, must only drop a
 * hard link's own name, and must stop at another mounted file system.
 */
#include "platform/native/UserFolderRemoval.h"

#include "support/TempFolder.h"
#include "support/Unremovable.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

namespace krn {
namespace {

namespace fs = std::filesystem;

// Binary mode stores the text, \r\n included, byte for byte.
void writeFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

class UserFolderRemovalTest : public ::testing::Test {
protected:
    UserFolderRemovalTest() {
        fs::create_directory(users / "Анна");
        fs::create_directories(outside / "kept" / "deep");
        writeFile(outside / "kept" / "deep" / "data.txt", "outside");
        // shared.txt starts with one link; the first test adds a hard link inside the user folder
        // and then expects the count back at 1.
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
    // symlink_status looks at the entry itself, so even a dangling link left in its place would
    // count as existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(anna)));
    EXPECT_EQ(test::bytesOf(outside / "kept" / "deep" / "data.txt"), "outside");
    EXPECT_EQ(test::bytesOf(outside / "shared.txt"), "linked twice");
    // Only the inside name of the hard link is gone; the file and its outside name remain.
    EXPECT_EQ(fs::hard_link_count(outside / "shared.txt"), 1U);
}

TEST_F(UserFolderRemovalTest, aUserFolderThatIsALinkGoesAsALink) {
    // The user folder is itself a link, and removing it must leave the folder it points to
    // untouched.
    fs::create_directory_symlink(outside / "kept", users / "Linked");
    const UserFolderRemoval removal = removeUserFolder(users.path(), "Linked");
    EXPECT_EQ(removal.result, FolderRemoval::Removed);
    EXPECT_FALSE(fs::exists(fs::symlink_status(users / "Linked")));
    EXPECT_EQ(test::bytesOf(outside / "kept" / "deep" / "data.txt"), "outside");
}

TEST_F(UserFolderRemovalTest, onlyAListedUserByItsNameIsRemoved) {
    writeFile(users / "notes", "not a user");
    fs::create_directory(users / "Анна" / "sub");
    // The empty name, the dot names, names with a separator, a plain file, a name differing only
    // in case and an unknown name are all refused, and nothing is removed.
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
        // test::Unremovable keeps the file from being deleted while it lives; where it cannot do
        // that, the test is skipped.
        const test::Unremovable lock(anna / "locked" / "stays.txt");
        if (!lock.holds())
            GTEST_SKIP() << "nothing here can keep a file from being removed";
        const UserFolderRemoval removal = removeUserFolder(users.path(), "Анна");
        EXPECT_EQ(removal.result, FolderRemoval::Incomplete);
        // Left-over paths are relative to the users folder, with / as the separator.
        EXPECT_EQ(removal.leftOver, std::vector<std::string>{"Анна/locked/stays.txt"});
    }
    EXPECT_EQ(test::bytesOf(anna / "locked" / "stays.txt"), "kept");
    // Removal carries on past the failure, so the free folder is gone.
    EXPECT_FALSE(fs::exists(anna / "free"));
}

TEST_F(UserFolderRemovalTest, anotherFileSystemMountedInsideIsLeftAlone) {
    // Mounting needs a mount namespace of this test process's own, which only root may make.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        GTEST_SKIP() << "no mount namespace of our own here";
    // The tmpfs is mounted inside the user folder only after the private namespace exists, so it
    // never shows outside this process.
    const fs::path mountPoint = users / "Анна" / "mounted";
    fs::create_directory(mountPoint);
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, nullptr) != 0)
        GTEST_SKIP() << "no tmpfs may be mounted here";
    writeFile(mountPoint / "elsewhere.txt", "another file system");
    writeFile(users / "Анна" / "own.txt", "goes");

    const UserFolderRemoval removal = removeUserFolder(users.path(), "Анна");
    EXPECT_EQ(removal.result, FolderRemoval::Incomplete);
    // The mount point is reported as left over with its contents untouched, while the folder's own
    // files are removed.
    EXPECT_EQ(removal.leftOver, std::vector<std::string>{"Анна/mounted"});
    EXPECT_EQ(test::bytesOf(mountPoint / "elsewhere.txt"), "another file system");
    EXPECT_FALSE(fs::exists(users / "Анна" / "own.txt"));
    ::umount(mountPoint.c_str());
}

} // namespace
} // namespace krn
