/*
 * Tests QtUserStore on INI files in a temporary folder. It checks that values written by one store
 * are read by another store on the same file, that a hand-written file is read correctly, and that
 * writes which cannot reach the file report failure.
 */
#include "platform/QtUserStore.h"

#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace krn {
namespace {

namespace fs = std::filesystem;

// The value contains commas and dollar signs, which must be stored and read back unchanged.
const std::string kHash =
    "$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2g";

TEST(QtUserStore, valuesSurviveAnotherStoreOnTheSameFile) {
    test::TempFolder folder;
    const fs::path file = folder / "users.ini";
    {
        QtUserStore store(file);
        // A name that is missing gives no value at all, not an empty string.
        EXPECT_FALSE(store.password("Анна"));
        EXPECT_TRUE(store.writePassword("Анна", kHash));
        EXPECT_TRUE(store.writePassword("bob smith", "-295578422444998914"));
    }
    QtUserStore reread(file);
    EXPECT_EQ(reread.password("Анна"), kHash);
    EXPECT_EQ(reread.password("bob smith"), "-295578422444998914");
    // Names match case exactly, so the lower-case form is not found.
    EXPECT_FALSE(reread.password("анна"));

    EXPECT_TRUE(reread.removePassword("Анна"));
    // Removing a name that is not present still succeeds.
    EXPECT_TRUE(reread.removePassword("nobody"));
    EXPECT_FALSE(QtUserStore(file).password("Анна"));
    EXPECT_TRUE(QtUserStore(file).password("bob smith"));
}

TEST(QtUserStore, aHandWrittenFileIsReadWithItsUnquotedCommas) {
    test::TempFolder folder;
    const fs::path file = folder / "users.ini";
    std::ofstream(file) << "[Users]\nalice=" << kHash << "\nempty=\n"
                        << "[LegacyScramble]\nMultiplier1=3\nAddend2=-5\n";
    const QtUserStore store(file);
    EXPECT_EQ(store.password("alice"), kHash);
    // An empty entry is present and reads as an empty string, unlike a missing name.
    EXPECT_EQ(store.password("empty"), "");
    EXPECT_EQ(store.scrambleConstant("Multiplier1"), "3");
    EXPECT_EQ(store.scrambleConstant("Addend2"), "-5");
    EXPECT_FALSE(store.scrambleConstant("Addend1"));
}

TEST(QtUserStore, aWriteThatCannotReachTheFileFails) {
    test::TempFolder folder;
    std::ofstream(folder / "plain") << "a file where a folder would have to be";
    QtUserStore store(folder / "plain" / "users.ini");
    EXPECT_FALSE(store.writePassword("alice", kHash));
    // Removing also writes the file, so it fails here too.
    EXPECT_FALSE(store.removePassword("alice"));
}

} // namespace
} // namespace krn
