/*
 * Checks how the data root is chosen, and that a folder's writability can be probed without
 * leaving anything behind. It also checks that folder creation makes nested folders, accepts a
 * folder already there, and reports by path the folder it cannot make.
 */
#include "core/DataFolders.h"

#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace krn {
namespace {

struct RootCase {
    bool overrideGiven;
    bool executableWritable;
    const char* expected;
};

TEST(DataFolders, theOptionWinsThenAWritableProgramFolderThenTheUserFolder) {
    const RootCase cases[] = {{true, true, "/opt/override"},
                              {true, false, "/opt/override"},
                              {false, true, "/opt/krn/bin"},
                              {false, false, "/home/op/.local/share/krn"}};
    for (const RootCase& c : cases) {
        DataRootSources sources;
        if (c.overrideGiven)
            sources.overrideFolder = "/opt/override";
        sources.executableFolder = "/opt/krn/bin";
        sources.userDataFolder = "/home/op/.local/share/krn";
        // The probe answers yes only for the program folder, and only in cases that mark it
        // writable. So the four cases cover each branch: an override wins either way, then the
        // program folder, then the user data folder.
        const auto root = chooseDataRoot(sources, [&c](const std::filesystem::path& folder) {
            return c.executableWritable && folder == "/opt/krn/bin";
        });
        EXPECT_EQ(root, std::filesystem::path(c.expected));
    }
}

TEST(DataFolders, writabilityIsProbedWithoutLeavingAFile) {
    test::TempFolder folder;
    EXPECT_TRUE(isFolderWritable(folder.path()));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_FALSE(isFolderWritable(folder.path() / "missing"));
}

TEST(DataFolders, createsNestedFoldersAndNamesTheOneItCannotCreate) {
    test::TempFolder folder;
    createFolder(folder.path() / "a" / "b");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "a" / "b"));
    createFolder(folder.path() / "a" / "b"); // already there: nothing to do

    const auto file = folder.path() / "plain";
    std::ofstream(file) << "x";
    try {
        // A regular file cannot hold a subfolder, so this creation must throw.
        createFolder(file / "Logs");
        FAIL() << "a folder under a file was reported as created";
    } catch (const FolderCreationError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot create " + pathToUtf8(file / "Logs") + " directory.");
    }
}

} // namespace
} // namespace krn
