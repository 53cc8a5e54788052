/*
 * Checks the text of the welcome screen. The user list is built from the folders under the users
 * path, each showing the last login read from that user's parameter file. The two cards show the
 * previous and the current user. SetUp stores the previous user read by startWelcome before each
 * test body runs, while the model still has its starting language.
 */
#include "console/WelcomeView.h"

#include "console/ConsoleStartup.h"
#include "core/DataFolders.h"
#include "support/TempFolder.h"
#include "support/fakes/FakeClock.h"

#include <fstream>
#include <gtest/gtest.h>

namespace krn {
namespace {

namespace fs = std::filesystem;

class WelcomeViewTest : public ::testing::Test {
protected:
    void SetUp() override { model.login.previous = startWelcome(model); }

    // Makes a user folder and, only when a time is given, writes it as LastEnter in that user's
    // parameter file.
    void addUser(const std::string& name, const std::optional<std::string>& lastEnter) {
        const fs::path userFolder = model.paths.users / pathFromUtf8(name);
        fs::create_directories(userFolder);
        if (!lastEnter)
            return;
        ASSERT_TRUE(IniFile(userFolder / "user_parameters.ini")
                        .writeString("KRN USER Parameters", "LastEnter", *lastEnter));
    }

    test::TempFolder folder;
    test::FakeClock clock;
    ConsoleModel model{clock, folder.path()};
};

TEST_F(WelcomeViewTest, theListShowsEveryUserFolderWithTheirLastLogin) {
    addUser("борис", "05.03.2013 14:07:05");
    addUser("Анна", std::nullopt);
    addUser("Zoe", std::string(120, '9'));
    std::ofstream(model.paths.users / "notes.txt") << "not a user";

    const std::vector<UserListRow> rows = userListRows(model);

    // The file notes.txt is not a user, so three rows remain. A missing LastEnter shows as
    // unknown, and Zoe's 120 nines are cut to 100.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "Zoe");
    EXPECT_EQ(rows[0].lastEntered, "последний вход " + std::string(100, '9'));
    EXPECT_EQ(rows[1].name, "Анна");
    EXPECT_EQ(rows[1].lastEntered, "последний вход Неизвестно");
    EXPECT_EQ(rows[2].name, "борис");
    EXPECT_EQ(rows[2].lastEntered, "последний вход 05.03.2013 14:07:05");

    model.catalogue.setLanguageIndex(Language::English);
    EXPECT_EQ(userListRows(model)[1].lastEntered, "last entered Unknown");
}

TEST_F(WelcomeViewTest, theCardsShowThePreviousAndTheCurrentUser) {
    model.catalogue.setLanguageIndex(Language::English);
    WelcomeUserLabels labels = welcomeUserLabels(model);
    EXPECT_EQ(labels.previousName, "Неизвестно"); // read at start, in the language of then
    EXPECT_EQ(labels.previousLine, "entered Неизвестно");
    EXPECT_EQ(labels.currentName, "Active user absent");
    EXPECT_EQ(labels.currentLine, "Select active user");

    // enteredAt is overwritten after the login so that the expected line does not depend on the
    // clock.
    model.login.previous = {"Иванов", "01.03.2013 08:00:00"};
    model.logIn("Лаборант");
    model.login.user->enteredAt = "05.03.2013 14:07:05";
    labels = welcomeUserLabels(model);
    EXPECT_EQ(labels.previousName, "Иванов");
    EXPECT_EQ(labels.previousLine, "entered 01.03.2013 08:00:00");
    EXPECT_EQ(labels.currentName, "Лаборант");
    EXPECT_EQ(labels.currentLine, "entered 05.03.2013 14:07:05");
}

} // namespace
} // namespace krn
