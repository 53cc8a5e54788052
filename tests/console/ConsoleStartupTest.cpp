/*
 * Tests the two start steps on a model rooted in a temporary folder. startWelcome creates the
 * Users folder, sets the language from the stored last language, and returns the previous user and
 * entry time, or an "unknown" word in that language. startConsole creates the Logs folder and
 * reads the pairing. When a folder cannot be created, startWelcome throws FolderCreationError
 * naming the path.
 */
#include "console/ConsoleStartup.h"

#include "core/DataFolders.h"
#include "support/TempFolder.h"
#include "support/fakes/FakeClock.h"

#include <fstream>
#include <gtest/gtest.h>

namespace krn {
namespace {

class ConsoleStartupTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    test::FakeClock clock;
    ConsoleModel model{clock, folder.path()};
};

// With no parameters stored, the language stays Russian and both previous-login fields hold the
// Russian word for unknown.
TEST_F(ConsoleStartupTest, firstStartCreatesTheUsersFolderAndKnowsNoPreviousUser) {
    const PreviousLogin previous = startWelcome(model);
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "Users"));
    EXPECT_EQ(model.catalogue.languageIndex(), Language::Russian);
    EXPECT_EQ(previous.user, "Неизвестно");
    EXPECT_EQ(previous.enteredAt, "Неизвестно");
}

// English is set first to show that the stored "7" forces Russian rather than leaving the current
// language.
TEST_F(ConsoleStartupTest, languageAboveOneStartsInRussian) {
    model.catalogue.setLanguageIndex(Language::English);
    ASSERT_TRUE(model.consoleParameters.writeString("KRN LAST USER", "LastLanguage", "7"));
    startWelcome(model);
    EXPECT_EQ(model.catalogue.languageIndex(), Language::Russian);
}

// The stored language 1 is applied before the login is read, so the missing entry time shows
// English "Unknown". The user name comes back exactly as stored.
TEST_F(ConsoleStartupTest, lastLoginIsReadInTheLastLanguage) {
    ASSERT_TRUE(model.consoleParameters.writeString("KRN LAST USER", "LastLanguage", "1"));
    ASSERT_TRUE(model.consoleParameters.writeString("KRN LAST USER", "LastUser", "Иванов И.И."));
    const PreviousLogin previous = startWelcome(model);
    EXPECT_EQ(model.catalogue.languageIndex(), Language::English);
    EXPECT_EQ(previous.user, "Иванов И.И.");
    EXPECT_EQ(previous.enteredAt, "Unknown");
}

TEST_F(ConsoleStartupTest, consoleCreatesTheLogFolderAndReadsThePairing) {
    ASSERT_TRUE(model.consoleParameters.writeString("KRN PAIRING", "KRN_SN", "123456"));
    startConsole(model);
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "Logs"));
    EXPECT_EQ(model.pairedSerialNumber, 123456u);
}

// A nonzero value is set first to prove startConsole overwrites it: seven digits read as 0.
TEST_F(ConsoleStartupTest, pairingAboveSixDigitsIsNotPaired) {
    model.pairedSerialNumber = 77;
    ASSERT_TRUE(model.consoleParameters.writeString("KRN PAIRING", "KRN_SN", "1000000"));
    startConsole(model);
    EXPECT_EQ(model.pairedSerialNumber, 0u);
}

// The model root is a plain file, so creating Users beneath it fails. The error text carries the
// Users path converted to UTF-8.
TEST(ConsoleStartup, aUsersFolderThatCannotBeCreatedStopsTheStart) {
    test::TempFolder folder;
    test::FakeClock clock;
    // A file where the program folder should be: nothing can be created under it.
    const std::filesystem::path blocked = folder.path() / "blocked";
    std::ofstream(blocked) << "x";
    ConsoleModel model(clock, blocked);
    try {
        startWelcome(model);
        // Reached only if startWelcome returns without throwing.
        FAIL() << "the start went on without a users folder";
    } catch (const FolderCreationError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot create " + pathToUtf8(blocked / "Users") + " directory.");
    }
}

} // namespace
} // namespace krn
