/*
 * Checks the rules for user names, which also serve as folder names under the users folder. It
 * covers trimming, the characters, device names and lengths that are refused, the case-insensitive
 * listing of a users folder, and the check of a new name against entries already there. The
 * fixture fills one temporary folder with user folders, a plain file and three kinds of symbolic
 * link. A second folder gives those links a target outside it.
 */
#include "console/UserNames.h"

#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace krn {
namespace {

namespace fs = std::filesystem;

// Builds long names from a repeated piece, for the length limits.
std::string repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(UserNames, trimmedOfSpacesAtBothEnds) {
    EXPECT_EQ(trimUserName("  Анна \t"), "Анна");
    EXPECT_EQ(trimUserName("bob smith"), "bob smith");
    EXPECT_EQ(trimUserName(" \t "), "");
}

TEST(UserNames, onlyNamesEveryPlatformCanHoldAsAFolder) {
    // Byte length decides the last four cases: 150 'a' take 150 bytes, but each 'ж' takes two
    // bytes in UTF-8. So 127 of them fit in 254 bytes, while 128 need 256, over the 255 limit.
    const struct {
        std::string name;
        bool valid;
    } cases[] = {
        {"Анна", true},
        {"bob smith", true},
        {"Ёж-2_(b)", true},
        {"", false},
        {" Анна", false},
        {"Анна ", false},
        // each refused character
        {"a\\b", false},
        {"a/b", false},
        {"a.b", false},
        {"a:b", false},
        {"a<b", false},
        {"a>b", false},
        {"a\"b", false},
        {"a|b", false},
        {"a?b", false},
        {"a*b", false},
        {"a\tb", false},
        {"a\x01"
         "b",
         false},
        {"a\x7f"
         "b",
         false},
        {"a\xc2\x85"
         "b",
         false}, // U+0085, a control character too
        {"a\xff"
         "b",
         false}, // not UTF-8
        // Windows device names, in any case
        {"CON", false},
        {"con", false},
        {"Prn", false},
        {"aux", false},
        {"NUL", false},
        {"Com1", false},
        {"COM9", false},
        {"lpt1", false},
        {"LPT9", false},
        {"COM0", true},
        {"COM10", true},
        {"CONS", true},
        {"LPT", true},
        // 150 characters at most, 255 bytes of UTF-8 at most
        {repeat("a", 150), true},
        {repeat("a", 151), false},
        {repeat("ж", 127), true},
        {repeat("ж", 128), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidUserName(c.name), c.valid) << c.name;
}

class UsersFolderTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so both temporary folders already exist here.
    UsersFolderTest() {
        for (const char* name : {"beta", "Alpha", "анна", "Борис", "Zed"})
            fs::create_directory(users / name);
        fs::create_directory(other / "target");
        std::ofstream(users / "notes") << "a file, not a user";
        fs::create_directory_symlink(other / "target", users / "Linked");
        fs::create_symlink(users / "notes", users / "tofile");
        fs::create_symlink(other / "gone", users / "broken");
    }

    test::TempFolder users;
    test::TempFolder other;
};

TEST_F(UsersFolderTest, usersAreFoldersAndLinksToFoldersInCaseInsensitiveOrder) {
    // Only real folders and the link to a folder are listed; the file notes, the link to it and
    // the dangling link are left out, and Latin names sort before Cyrillic ones.
    EXPECT_EQ(listUsers(users.path()),
              (std::vector<std::string>{"Alpha", "beta", "Linked", "Zed", "анна", "Борис"}));
    EXPECT_TRUE(listUsers(users / "missing").empty());
}

TEST_F(UsersFolderTest, aNameDifferingOnlyInCaseFromAnyEntryExists) {
    const struct {
        const char* name;
        NewUserName expected;
    } cases[] = {
        {"Анна", NewUserName::Exists},   {"АННА", NewUserName::Exists},
        {"ALPHA", NewUserName::Exists},  {"NOTES", NewUserName::Exists},
        {"linked", NewUserName::Exists}, {"Broken", NewUserName::Exists},
        {"борис", NewUserName::Exists},  {"Анн", NewUserName::Ok},
        {"Gamma", NewUserName::Ok},      {"notes.txt", NewUserName::Invalid},
        {"con", NewUserName::Invalid},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkNewUserName(c.name, users.path()), c.expected) << c.name;
    // A missing users folder leaves nothing to clash with.
    EXPECT_EQ(checkNewUserName("Анна", users / "missing"), NewUserName::Ok);
}

} // namespace
} // namespace krn
