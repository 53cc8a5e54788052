/*
 * Checks how the updater is refreshed from delivered files. versionInFileName strictly reads
 * "major_minor" from the first pair of brackets in a file name. installedUpdaterVersion reads the
 * installed version text leniently, counting what it cannot read as zero. refreshUpdater scans the
 * delivery folder, picks the regular file with the newest version above the installed one, copies
 * it over the updater path, makes it executable and returns the chosen file's path. It returns
 * nullopt when nothing qualifies.
 */
#include "console/UpdaterRefresh.h"

#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace krn {
namespace {

using test::bytesOf;
using test::TempFolder;

// The version is the text between the first '[' and the first ']' after it. Both parts must be
// plain decimal digits up to 65535, joined by exactly one underscore. That is why "[[1_2]" fails,
// since its text is "[1_2", while "a[1_2]]" passes, since the second ']' is never looked at.
TEST(UpdaterRefresh, versionIsTheTextBetweenTheFirstBrackets) {
    struct Case {
        std::string name;
        std::optional<UpdaterVersion> version;
    };
    const std::vector<Case> cases = {
        {"updater[3_12].exe", UpdaterVersion{3, 12}},
        {"[0_0]", UpdaterVersion{0, 0}},
        {"[65535_65535]", UpdaterVersion{65535, 65535}},
        {"a[1_2]b[3_4]", UpdaterVersion{1, 2}},
        {"a[1_2]]", UpdaterVersion{1, 2}},
        {"updater.exe", std::nullopt},
        {"updater[3_12", std::nullopt},
        {"]3_12[", std::nullopt},
        {"[[1_2]", std::nullopt},
        {"[65536_1]", std::nullopt},
        {"[1_65536]", std::nullopt},
        {"[3_]", std::nullopt},
        {"[_3]", std::nullopt},
        {"[3]", std::nullopt},
        {"[3-12]", std::nullopt},
        {"[3_12_1]", std::nullopt},
        {"[ 3_12]", std::nullopt},
        {"[+3_12]", std::nullopt},
        {"[-3_12]", std::nullopt},
        {"[x_1]", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(versionInFileName(c.name), c.version);
    }
}

// A leading major is read, with an optional "_minor", and trailing text is ignored. A missing
// minor counts as 0. An unreadable text, or a major above 65535 as in "70000_1", gives 0_0 as a
// whole and not 0_1.
TEST(UpdaterRefresh, installedVersionReadsWhatItCanAndCountsTheRestAsZero) {
    struct Case {
        std::string text;
        UpdaterVersion version;
    };
    const std::vector<Case> cases = {
        {"2_0", {2, 0}}, {"3_12", {3, 12}}, {"3_12 beta", {3, 12}},
        {"3", {3, 0}},   {"3_", {3, 0}},    {"0", {0, 0}},
        {"", {0, 0}},    {"abc", {0, 0}},   {"70000_1", {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(installedUpdaterVersion(c.text), c.version);
    }
}

class UpdaterRefreshFiles : public ::testing::Test {
protected:
    // Each delivered file holds its own name, so the test can tell which delivery was copied.
    void deliver(const std::string& name) {
        std::filesystem::create_directories(m_deliveries);
        std::ofstream(m_deliveries / name, std::ios::binary) << "updater " << name;
    }
    void installOldUpdater() {
        std::ofstream(m_updater, std::ios::binary) << "old updater";
        // Only owner read and write are left, so any execute bit seen later must have been set by
        // the refresh.
        std::filesystem::permissions(m_updater, std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::owner_write);
    }
    std::optional<std::filesystem::path> refresh(UpdaterVersion installed) {
        return refreshUpdater(m_deliveries, m_updater, installed);
    }

    TempFolder m_folder{"krn_updater_"};
    std::filesystem::path m_deliveries = m_folder.path() / "Updates" / "Updater";
    std::filesystem::path m_updater = m_folder.path() / "updater";
};

// Versions compare by major first, then by minor as a number. So 1_9 is older than 2_0, 2_10 is
// newer than 2_9, and 3_0 beats them all. An equal version is not newer.
TEST_F(UpdaterRefreshFiles, onlyTheNewestDeliveryAboveTheInstalledVersionReplacesTheUpdater) {
    struct Case {
        std::string what;
        UpdaterVersion installed;
        std::vector<std::string> delivered;
        std::optional<std::string> chosen;
    };
    const std::vector<Case> cases = {
        {"a smaller major with a larger minor is older", {2, 0}, {"updater[1_9].exe"}, {}},
        {"the same version is not new", {2, 0}, {"updater[2_0].exe"}, {}},
        {"a larger minor is newer", {2, 0}, {"updater[2_1].exe"}, "updater[2_1].exe"},
        {"of several newer the newest",
         {2, 0},
         {"updater[2_9].exe", "updater[3_0].exe", "updater[2_10].exe", "updater[1_99].exe"},
         "updater[3_0].exe"},
        {"malformed names are passed over",
         {2, 0},
         {"updater[9-9].exe", "updater[99999_0].exe", "updater.exe", "updater[2_5].exe"},
         "updater[2_5].exe"},
        {"nothing readable, nothing copied", {0, 0}, {"updater[x_1].exe", "notes.txt"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case clears the deliveries and installs the old updater again, because an earlier
        // case may have replaced it.
        std::filesystem::remove_all(m_deliveries);
        installOldUpdater();
        for (const std::string& name : c.delivered)
            deliver(name);

        const auto copied = refresh(c.installed);

        if (c.chosen) {
            // The result is the full path of the chosen delivery, not just its name.
            EXPECT_EQ(copied, m_deliveries / *c.chosen);
            EXPECT_EQ(bytesOf(m_updater), "updater " + *c.chosen);
        } else {
            EXPECT_EQ(copied, std::nullopt);
            EXPECT_EQ(bytesOf(m_updater), "old updater");
        }
    }
}

TEST_F(UpdaterRefreshFiles, theNewUpdaterIsExecutableAndNoTemporaryIsLeft) {
    installOldUpdater();
    deliver("updater[2_1].exe");

    ASSERT_TRUE(refresh({2, 0}));

    using std::filesystem::perms;
    const perms permissions = std::filesystem::status(m_updater).permissions();
    for (const perms execute : {perms::owner_exec, perms::group_exec, perms::others_exec})
        EXPECT_NE(permissions & execute, perms::none);
    // Only two entries are left, so whatever the copy used on the way was removed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.path()),
                            std::filesystem::directory_iterator()),
              2); // the updater and the updates folder
}

TEST_F(UpdaterRefreshFiles, aMissingUpdaterIsPutInPlace) {
    deliver("updater[1_0].exe");

    // An updater that does not exist yet is treated like any older one and gets the copy.
    EXPECT_TRUE(refresh({0, 0}));
    EXPECT_EQ(bytesOf(m_updater), "updater updater[1_0].exe");
}

// A missing delivery folder gives nullopt. A folder whose name carries a valid version is passed
// over, because only regular files count.
TEST_F(UpdaterRefreshFiles, foldersAndAMissingUpdatesFolderGiveNothing) {
    installOldUpdater();
    EXPECT_EQ(refresh({0, 0}), std::nullopt);

    std::filesystem::create_directories(m_deliveries / "updater[9_9]");
    EXPECT_EQ(refresh({0, 0}), std::nullopt);
    EXPECT_EQ(bytesOf(m_updater), "old updater");
}

} // namespace
} // namespace krn
