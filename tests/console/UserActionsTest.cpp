/*
 * Checks UserActions (login, adding, deleting and logout) against a real ConsoleModel in a
 * temporary folder. Around it are a fake clock, a fake password store, the real sodium hasher, a
 * folder remover, and dialogs and text entry that replay queued answers and record what was shown
 * or asked. The library hooks on the model are replaced by lambdas that count saves and record
 * open modes. So each test can see in what order a modified library is offered for saving, the
 * password is asked, the user folder and settings are written and the library is opened. Every
 * action is refused while a firing or pressing program runs.
 */
#include "console/UserActions.h"

#include "console/ConsoleStartup.h"
#include "console/StoredPassword.h"
#include "core/DataFolders.h"
#include "platform/native/SodiumPasswordHasher.h"
#include "platform/native/UserFolderRemoval.h"
#include "support/TempFolder.h"
#include "support/Unremovable.h"
#include "support/fakes/FakeClock.h"
#include "support/fakes/FakeDialogs.h"
#include "support/fakes/FakeTextEntry.h"
#include "support/fakes/FakeUserStore.h"

#include <fstream>
#include <gtest/gtest.h>

namespace krn {
namespace {

namespace fs = std::filesystem;

// This is the fake clock's start time in the form that login times are written in.
constexpr const char* kNow = "05.03.2013 14:07:05";

// One hash of "1234" for every test: making one takes a noticeable part of a second.
const std::string& hashOf1234() {
    // Built once, on the first call, and shared by every test. It verifies against the typed
    // "1234".
    static const std::string hash = *SodiumPasswordHasher().hash("1234");
    return hash;
}

std::string iniValue(const fs::path& file, const char* section, const char* key) {
    // "(none)" tells a missing key apart from an empty value.
    return IniFile(file).readString(section, key, "(none)");
}

class UserActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // previous is filled as the console would fill it at start-up, before any login.
        model.login.previous = startWelcome(model);
        model.library.isModified = [this] {
            return modified;
        };
        // A failed save leaves the library modified, so isModified goes on reporting true.
        model.library.save = [this] {
            ++saves;
            modified = !saveWorks;
        };
        // Each open is recorded with its mode. A login opens with 0, while adding a user adds a 1.
        model.library.open = [this](int mode) {
            opened.push_back(mode);
        };
    }

    // A user with the password 1234 and a settings file of their own.
    void addStoredUser(const std::string& name, const char* language = "0") {
        fs::create_directories(userFolder(name));
        store.passwords[name] = hashOf1234();
        // The Language value written here is what the login later applies to the catalogue.
        ASSERT_TRUE(
            IniFile(settingsOf(name)).writeString("KRN USER Parameters", "Language", language));
    }

    void logInAs(const std::string& name) {
        // A queued "1234" answers the password prompt. The records are then cleared so the test
        // sees only what follows the login.
        entry.answers.push_back("1234");
        actions.logIn(name);
        ASSERT_TRUE(model.login.isActive(name));
        dialogs.shown.clear();
        entry.asked.clear();
    }

    fs::path userFolder(const std::string& name) const {
        // pathFromUtf8 turns the Cyrillic name into a filesystem path.
        return model.paths.users / pathFromUtf8(name);
    }
    fs::path settingsOf(const std::string& name) const {
        return userFolder(name) / "user_parameters.ini";
    }
    std::string consoleValue(const char* key) const {
        return iniValue(model.paths.consoleParameters, "KRN LAST USER", key);
    }
    std::string topLogLine() const {
        // The front line is the newest, so this is the latest logged action, or empty if nothing
        // was logged.
        return model.log.lines().empty() ? std::string() : model.log.lines().front();
    }

    test::TempFolder folder;
    test::FakeClock clock{{2013, 3, 5, 14, 7, 5, 0}};
    ConsoleModel model{clock, folder.path()};
    ConsoleScreens screens{model};
    RunState run;
    test::FakeUserStore store;
    SodiumPasswordHasher hasher;
    test::FakeDialogs dialogs;
    test::FakeTextEntry entry;
    ConfinedUserFolderRemover folders;
    // The braces bundle the store, the hasher and the folder remover as one dependency argument.
    UserActions actions{model, screens, run, {store, hasher, folders}, dialogs, entry};

    bool modified = false;
    bool saveWorks = true;
    int saves = 0;
    std::vector<int> opened;
};

// The previous user and their login time come from the console's last-user entries as they stood
// before this login overwrote them. The user's Language 1 selects English and is copied to
// LastLanguage. The login time goes to both settings files, and the library is opened with mode 0.
TEST_F(UserActionsTest, aLoginTakesTheUsersLanguageLibraryAndWritesTheLoginTime) {
    ASSERT_TRUE(model.consoleParameters.writeString("KRN LAST USER", "LastUser", "Иванов"));
    ASSERT_TRUE(
        model.consoleParameters.writeString("KRN LAST USER", "LastEnter", "01.03.2013 08:00:00"));
    addStoredUser("Лаборант", "1");
    entry.answers.push_back("1234");

    actions.logIn("Лаборант");

    ASSERT_TRUE(model.login.isActive("Лаборант"));
    EXPECT_EQ(entry.asked, std::vector<EntryMode>{EntryMode::LoginPassword});
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(topLogLine(), "14:07:05 Смена пользователя: Лаборант");
    EXPECT_EQ(model.login.user->enteredAt, kNow);
    EXPECT_EQ(iniValue(settingsOf("Лаборант"), "KRN USER Parameters", "LastEnter"), kNow);
    EXPECT_EQ(consoleValue("LastUser"), "Лаборант");
    EXPECT_EQ(consoleValue("LastEnter"), kNow);
    EXPECT_EQ(consoleValue("LastLanguage"), "1");
    EXPECT_EQ(model.catalogue.languageIndex(), Language::English);
    EXPECT_EQ(model.login.previous.user, "Иванов");
    EXPECT_EQ(model.login.previous.enteredAt, "01.03.2013 08:00:00");
    EXPECT_EQ(opened, std::vector<int>{0});
    EXPECT_EQ(model.programSettings.userName(), "Лаборант");
}

TEST_F(UserActionsTest, aRefusedPasswordLeavesEverythingAsItWas) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        const char* typed;
        const char* logLine;
        const char* boxText;
    };
    // A wrong password gives the wrong-password line, a missing or empty value gives the
    // unknown-user line, and a value that is not a number gives the damaged-value line. Each shows
    // one error box.
    const Case cases[] = {
        {"wrong password", hashOf1234(), "4321", "14:07:05 Пароль не правильный! :Лаборант",
         "Пароль не правильный! "},
        {"no stored value", std::nullopt, "1234", "14:07:05 Неизвестный пользователь: Лаборант",
         " Неизвестный пользователь: "},
        {"empty stored value", "", "1234", "14:07:05 Неизвестный пользователь: Лаборант",
         " Неизвестный пользователь: "},
        {"value that is no number", "12x4", "1234",
         "14:07:05 Сохранённый пароль повреждён: Лаборант",
         " Сохранённый пароль повреждён: Лаборант"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The user is rebuilt each round, and then the stored value is replaced by the case's
        // value, or left absent.
        addStoredUser("Лаборант");
        store.passwords.erase("Лаборант");
        if (c.stored)
            store.passwords["Лаборант"] = *c.stored;
        dialogs.shown.clear();
        entry.answers = {c.typed};

        actions.logIn("Лаборант");

        EXPECT_FALSE(model.login.loggedIn());
        EXPECT_EQ(topLogLine(), c.logLine);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].caption, "Ошибка");
        EXPECT_EQ(dialogs.shown[0].text, c.boxText);
        EXPECT_EQ(consoleValue("LastUser"), "(none)");
        EXPECT_EQ(iniValue(settingsOf("Лаборант"), "KRN USER Parameters", "LastEnter"), "(none)");
        EXPECT_TRUE(opened.empty());
        // A refused login must not migrate or rewrite the stored value.
        EXPECT_EQ(store.password("Лаборант"), c.stored) << "the stored value was changed";
    }
}

TEST_F(UserActionsTest, anOldScrambleThatMatchesIsStoredAsAHashAtTheLogin) {
    addStoredUser("Лаборант");
    // This is a legacy value made with the default constants. The typed "0042" parses to 42,
    // matches it, and the login stores an Argon2id hash in its place.
    store.passwords["Лаборант"] = std::to_string(LegacyScramble{}.apply(42));
    entry.answers.push_back("0042");

    actions.logIn("Лаборант");

    EXPECT_TRUE(model.login.isActive("Лаборант"));
    EXPECT_EQ(classifyStored(store.passwords["Лаборант"], hasher.cost()), StoredKind::Argon2id);
}

// Clicking the user who is already active asks nothing, shows nothing and logs nothing.
TEST_F(UserActionsTest, theActiveUsersClickAsksNothing) {
    addStoredUser("Лаборант");
    logInAs("Лаборант");
    const std::size_t lines = model.log.lines().size();

    actions.logIn("Лаборант");

    EXPECT_TRUE(entry.asked.empty());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(model.log.lines().size(), lines);
}

TEST_F(UserActionsTest, aCancelledPasswordChangesNothing) {
    addStoredUser("Лаборант");
    // No answer is queued, so the one prompt yields no password and the login stops without a box
    // or a log line.
    actions.logIn("Лаборант");
    EXPECT_EQ(entry.asked.size(), 1u);
    EXPECT_FALSE(model.login.loggedIn());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(model.log.lines().empty());
}

// Yes saves and goes on, No skips the save and goes on, and a save that fails stops the login. The
// question always comes before the password prompt.
TEST_F(UserActionsTest, aModifiedLibraryIsOfferedForSavingBeforeALogin) {
    struct Case {
        const char* name;
        DialogAnswer answer;
        bool saveWorks;
        int saves;
        bool loggedIn;
    };
    const Case cases[] = {
        {"saved", DialogAnswer::Yes, true, 1, true},
        {"not saved", DialogAnswer::No, true, 0, true},
        {"the save failed", DialogAnswer::Yes, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The model's own logOut resets the login without any dialog, so every case starts logged
        // out.
        model.logOut();
        addStoredUser("Лаборант");
        modified = true;
        saveWorks = c.saveWorks;
        saves = 0;
        dialogs.shown.clear();
        dialogs.answers = {c.answer};
        entry.answers = {"1234"};
        entry.asked.clear();

        actions.logIn("Лаборант");

        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown[0].text, "Параметры программ были изменены.\nСохранить?");
        EXPECT_EQ(saves, c.saves);
        EXPECT_EQ(model.login.loggedIn(), c.loggedIn);
        // A failed save stops the login before the password is asked.
        EXPECT_EQ(entry.asked.size(), c.loggedIn ? 1u : 0u);
    }
}

// The typed name is trimmed, and the password "0042" is stored as a hash of "42". The new user is
// logged in at once, with the earlier user as previous and the library opened with mode 1.
TEST_F(UserActionsTest, anAddedUserHasAFolderAHashAndIsLoggedInWithAChosenLibrary) {
    addStoredUser("Лаборант");
    logInAs("Лаборант");
    // The clock is moved on so the new login time can be told apart from the first user's.
    clock.setLocal({2013, 3, 6, 9, 0, 1, 0});
    entry.answers = {"  Новый Техник ", "0042"};

    actions.addUser();

    EXPECT_EQ(entry.asked,
              (std::vector<EntryMode>{EntryMode::NewUserName, EntryMode::NewPassword}));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(fs::is_directory(userFolder("Новый Техник")));
    EXPECT_EQ(classifyStored(store.passwords["Новый Техник"], hasher.cost()), StoredKind::Argon2id);
    EXPECT_TRUE(hasher.verify(store.passwords["Новый Техник"], "42"));
    EXPECT_EQ(topLogLine(), "09:00:01 Новый пользователь: Новый Техник");
    EXPECT_TRUE(model.login.isActive("Новый Техник"));
    EXPECT_EQ(model.login.user->enteredAt, "06.03.2013 09:00:01");
    EXPECT_EQ(iniValue(settingsOf("Новый Техник"), "KRN USER Parameters", "LastEnter"),
              "06.03.2013 09:00:01");
    EXPECT_EQ(consoleValue("LastUser"), "Новый Техник");
    EXPECT_EQ(consoleValue("LastEnter"), "06.03.2013 09:00:01");
    EXPECT_EQ(model.login.previous.user, "Лаборант");
    EXPECT_EQ(model.login.previous.enteredAt, kNow);
    EXPECT_EQ(opened, (std::vector<int>{0, 1}));
}

// A duplicate is found without regard to case and after trimming, and the warning box shows the
// trimmed name. Reserved device names, dots, '<', a blank name and an overlong name are refused as
// invalid. In each case the password prompt never comes.
TEST_F(UserActionsTest, aRefusedNameWritesNothingAndAsksNoPassword) {
    addStoredUser("Лаборант");
    std::string cyrillic128;
    for (int i = 0; i < 128; ++i)
        cyrillic128 += "ж";
    struct Case {
        std::string typed;
        const char* caption;
        std::string text;
    };
    const Case cases[] = {
        {"лаборант", "Внимание", "Пользователь \"лаборант\" уже существует!"},
        {" ЛАБОРАНТ ", "Внимание", "Пользователь \"ЛАБОРАНТ\" уже существует!"},
        {"com1", "Ошибка", "Недопустимое имя пользователя: \"com1\""},
        {"a.b", "Ошибка", "Недопустимое имя пользователя: \"a.b\""},
        {"a<b", "Ошибка", "Недопустимое имя пользователя: \"a<b\""},
        {"   ", "Ошибка", "Недопустимое имя пользователя: \"\""},
        {cyrillic128, "Ошибка", "Недопустимое имя пользователя: \"" + cyrillic128 + "\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs.shown.clear();
        entry.asked.clear();
        entry.answers = {c.typed, "1234"};

        actions.addUser();

        EXPECT_EQ(entry.asked, std::vector<EntryMode>{EntryMode::NewUserName});
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].caption, c.caption);
        EXPECT_EQ(dialogs.shown[0].text, c.text);
        EXPECT_EQ(store.writes, 0);
        EXPECT_FALSE(model.login.loggedIn());
        // The users folder still holds only the one existing user's folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(model.paths.users), {}), 1);
    }
}

// The folder is made before the password is stored, so a refused write has to take the new folder
// away again. Nothing is logged or opened, and nobody is logged in.
TEST_F(UserActionsTest, aStoreThatRefusesThePasswordTakesTheNewFolderAwayAgain) {
    store.refuseWrites = true;
    entry.answers = {"Новый", "1234"};

    actions.addUser();

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Ошибка");
    EXPECT_EQ(dialogs.shown[0].text, "Не удалось сохранить пароль пользователя \"Новый\"");
    EXPECT_FALSE(fs::exists(userFolder("Новый")));
    EXPECT_FALSE(model.login.loggedIn());
    EXPECT_EQ(consoleValue("LastUser"), "(none)");
    EXPECT_TRUE(model.log.lines().empty());
    EXPECT_TRUE(opened.empty());
}

TEST_F(UserActionsTest, aUserFolderThatCannotBeCreatedIsReportedAndStoresNoPassword) {
    // A file put where the users folder belongs makes creating the new folder fail.
    fs::remove_all(model.paths.users);
    std::ofstream(model.paths.users) << "a file where the users folder belongs";
    entry.answers = {"Новый", "1234"};

    actions.addUser();

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              "Cannot create " + pathToUtf8(userFolder("Новый")) + " directory.");
    // A failed folder creation stops the add before any password is written.
    EXPECT_TRUE(store.passwords.empty());
    EXPECT_FALSE(model.login.loggedIn());
}

// The save question comes first, and a failed save stops the add before the name prompt leads to
// any folder or password.
TEST_F(UserActionsTest, aFailedSaveStopsTheAdd) {
    modified = true;
    saveWorks = false;
    dialogs.answers = {DialogAnswer::Yes};
    entry.answers = {"Новый", "1234"};

    actions.addUser();

    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(fs::exists(userFolder("Новый")));
    EXPECT_TRUE(store.passwords.empty());
    EXPECT_FALSE(model.login.loggedIn());
}

// The user confirms and then gives the password again. The whole folder tree, hidden and nested
// parts included, is removed, then the stored password, and the user is logged out. A second box
// then asks the user to pick someone from the list.
TEST_F(UserActionsTest, aDeletionRemovesTheFolderAndThePasswordAndLogsOut) {
    addStoredUser("Лаборант");
    fs::create_directories(userFolder("Лаборант") / ".скрытая" / "вложенная");
    std::ofstream(userFolder("Лаборант") / ".скрытая" / "вложенная" / "файл.krn") << "x";
    logInAs("Лаборант");
    dialogs.answers = {DialogAnswer::Yes};
    entry.answers = {"1234"};

    actions.deleteUser();

    EXPECT_EQ(entry.asked, std::vector<EntryMode>{EntryMode::DeletionPassword});
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, "Удалить текущего пользователя\n\"Лаборант\"?");
    EXPECT_EQ(dialogs.shown[1].caption, "Пользователь удалён!");
    EXPECT_EQ(dialogs.shown[1].text, "Выберите пользователя из списка");
    EXPECT_FALSE(fs::exists(userFolder("Лаборант")));
    EXPECT_FALSE(store.passwords.contains("Лаборант"));
    EXPECT_EQ(topLogLine(), "14:07:05 Удаление пользователя: Лаборант");
    EXPECT_FALSE(model.login.loggedIn());
}

TEST_F(UserActionsTest, aDeletionStopsAtEveryNo) {
    addStoredUser("Лаборант");
    struct Case {
        const char* name;
        DialogAnswer answer;
        std::optional<std::string> typed;
    };
    const Case cases[] = {
        {"No to the question", DialogAnswer::No, "1234"},
        {"password cancelled", DialogAnswer::Yes, std::nullopt},
        {"wrong password", DialogAnswer::Yes, "999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Logging in again as the active user asks nothing, so logInAs holds in every round
        // without a new password check.
        logInAs("Лаборант");
        dialogs.answers = {c.answer};
        // A nullopt answer stands for a cancelled password prompt.
        entry.answers = {c.typed};

        actions.deleteUser();

        EXPECT_TRUE(fs::is_directory(userFolder("Лаборант")));
        EXPECT_EQ(store.passwords["Лаборант"], hashOf1234());
        EXPECT_TRUE(model.login.isActive("Лаборант"));
    }
}

TEST_F(UserActionsTest, deletingWithNobodyLoggedInSaysSo) {
    actions.deleteUser();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Внимание");
    EXPECT_EQ(dialogs.shown[0].text, "Нет активного пользователя");
    EXPECT_TRUE(entry.asked.empty());
}

// The folder is removed before the password, so a file that cannot be deleted leaves the password
// and the login in place. The error box names that file.
TEST_F(UserActionsTest, whatCannotBeRemovedIsNamedAndThePasswordStays) {
    addStoredUser("Лаборант");
    const fs::path kept = userFolder("Лаборант") / "sub" / "keep.txt";
    fs::create_directories(kept.parent_path());
    std::ofstream(kept) << "x";
    logInAs("Лаборант");
    const test::Unremovable unremovable(kept);
    // On a platform where no file can be kept from deletion, the test cannot set up its case and
    // is skipped.
    if (!unremovable.holds())
        GTEST_SKIP() << "nothing can keep a file from going here";
    dialogs.answers = {DialogAnswer::Yes};
    entry.answers = {"1234"};

    actions.deleteUser();

    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].caption, "Ошибка");
    EXPECT_NE(dialogs.shown[1].text.find(pathToUtf8(kept)), std::string::npos)
        << dialogs.shown[1].text;
    EXPECT_EQ(store.passwords["Лаборант"], hashOf1234());
    EXPECT_TRUE(model.login.isActive("Лаборант"));
    EXPECT_NE(topLogLine(), "14:07:05 Удаление пользователя: Лаборант");
}

// After confirmation, the user becomes the previous one with their login time, the program
// settings' user name is emptied, and the logout is logged at the clock's new time.
TEST_F(UserActionsTest, aLogoutMakesTheUserThePreviousOneAndEmptiesTheCurrentName) {
    addStoredUser("Лаборант");
    logInAs("Лаборант");
    clock.setLocal({2013, 3, 5, 15, 0, 0, 0});
    dialogs.answers = {DialogAnswer::Yes};

    actions.logOut();

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Выход пользователя из системы \"Лаборант\"?");
    EXPECT_FALSE(model.login.loggedIn());
    EXPECT_EQ(model.programSettings.userName(), "");
    EXPECT_EQ(model.login.previous.user, "Лаборант");
    EXPECT_EQ(model.login.previous.enteredAt, kNow);
    EXPECT_EQ(topLogLine(), "15:00:00 Выход пользователя: Лаборант");

    // Nobody is logged in now: a second logout and a deletion ask nothing of the user gone.
    dialogs.shown.clear();
    // With nobody logged in, logOut shows no confirmation at all.
    actions.logOut();
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(UserActionsTest, aLogoutAnsweredNoKeepsTheUser) {
    addStoredUser("Лаборант");
    logInAs("Лаборант");
    dialogs.answers = {DialogAnswer::No};
    actions.logOut();
    EXPECT_TRUE(model.login.isActive("Лаборант"));
}

// For each run flag, each action shows only the running-program warning. The queued answers would
// let the action go on if that check were missing, so asking nothing, keeping the active user and
// creating no folder prove the refusal.
TEST_F(UserActionsTest, everyActionIsRefusedWhileAProgramRuns) {
    addStoredUser("Лаборант");
    addStoredUser("Техник");
    logInAs("Лаборант");
    struct Case {
        const char* name;
        void (*act)(UserActions&);
    };
    const Case cases[] = {
        {"login",
         [](UserActions& a) {
             a.logIn("Техник");
         }},
        {"add",
         [](UserActions& a) {
             a.addUser();
         }},
        {"delete",
         [](UserActions& a) {
             a.deleteUser();
         }},
        {"logout",
         [](UserActions& a) {
             a.logOut();
         }},
    };
    for (const RunFlag flag : {FiringRun, PressingRun}) {
        // Only the run flag changes between the two rounds.
        run.runFlags = flag;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            dialogs.shown.clear();
            entry.answers = {"Новый", "1234"};
            dialogs.answers = {DialogAnswer::Yes};

            c.act(actions);

            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown[0].caption, "Внимание");
            EXPECT_EQ(dialogs.shown[0].text, "Идёт выполнение программы!");
            EXPECT_TRUE(entry.asked.empty());
            EXPECT_TRUE(model.login.isActive("Лаборант"));
            EXPECT_FALSE(fs::exists(userFolder("Новый")));
        }
    }
}

} // namespace
} // namespace krn
