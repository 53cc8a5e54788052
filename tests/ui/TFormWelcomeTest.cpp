/*
 * Tests the welcome window with the real entry dialog, typed into by a repeating timer while each
 * modal opening blocks the click that caused it. The local clock is fixed so login stamps are
 * predictable, and the program library's file prompts are scripted. The tests cover the no-user
 * state, adding a user and logging out and in through the list, arrow keys, the mode keys 2, 3 and
 * 4, the night-mode refusal, menus that forward to the standard console, link buttons, the
 * language flag and a hint icon.
 */
#include "ui/TFormWelcome.h"

#include "support/fakes/FakeFileDialogs.h"
#include "ui/ConsoleTestFixture.h"
#include "ui/ProgramLibraryPanel.h"
#include "ui/TAddMass.h"
#include "ui/TForm1.h"
#include "ui/UserList.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <deque>

namespace krn {
namespace {

// The welcome window with the real entry dialog, answered as an operator types into it; file
// choices and boxes are scripted.
class TFormWelcomeTest : public test::ConsoleTestFixture {
protected:
    void SetUp() override {
        // The clock is set before start() so that the login stamps shown on the labels and in the
        // list come from this fixed time.
        clock.setLocal({2013, 3, 5, 14, 7, 5, 0});
        start();
        // Adding a user asks once for a program file (one title is recorded); the scripted dialog
        // answers it from files.toOpen.
        windows->console().programLibrary().setProgramFileDialogs(files);
        welcome = &windows->welcome();
    }

    // Types each text into the entry dialog's next opening and confirms it; the field's echo
    // mode at each opening is recorded.
    void answerEntries(std::deque<QString> texts) {
        // A repeating 10 ms timer is used because each button click runs a modal loop; the timer
        // keeps firing inside it and answers every opening of the dialog in turn.
        auto* timer = new QTimer(welcome);
        QObject::connect(timer, &QTimer::timeout, [this, timer, texts]() mutable {
            TAddMass& dialog = windows->console().entryDialog();
            // Ticks between openings do nothing, so the texts are used only while the dialog is
            // up.
            if (!dialog.isVisible())
                return;
            auto* field = dialog.findChild<QLineEdit*>("edtMass");
            echoModes.push_back(field->echoMode());
            marks.push_back(model.activeScreen);
            // The queue must not be empty here; callers pass one text per expected opening.
            field->setText(texts.front());
            texts.pop_front();
            // After the last text the timer deletes itself, so no stray answer reaches a later
            // opening.
            if (texts.empty())
                timer->deleteLater();
            dialog.findChild<QPushButton*>("btnMass")->click();
        });
        timer->start(10);
    }

    // Returns null for an unknown name; callers use only names the window has.
    QPushButton* button(const char* name) const { return welcome->findChild<QPushButton*>(name); }
    std::string label(const char* name) const {
        return welcome->findChild<QLabel*>(name)->text().toStdString();
    }

    test::FakeFileDialogs files;
    TFormWelcome* welcome = nullptr;
    std::vector<QLineEdit::EchoMode> echoModes;
    std::vector<ActiveScreen> marks; // the active screen while the dialog was open
};

// With a fresh users folder nothing is listed and the mode and logout buttons stay disabled.
TEST_F(TFormWelcomeTest, nobodyLoggedInLeavesTheConsolesClosed) {
    EXPECT_EQ(label("lblCurrentUser"), "Нет активного пользователя");
    EXPECT_EQ(label("lblCurrentEnter"), "Выберите пользователя из списка");
    EXPECT_FALSE(button("btnQuick")->isEnabled());
    EXPECT_FALSE(button("btnStandard")->isEnabled());
    EXPECT_FALSE(button("btnQuitProfile")->isEnabled());
    EXPECT_EQ(welcome->usersList().count(), 0);
}

TEST_F(TFormWelcomeTest, anAddedUserLogsOutAndInAgainThroughTheList) {
    files.toOpen.push_back(std::nullopt);
    answerEntries({"Лаборант", "0042"});
    button("btnAddUser")->click();

    // The first opening asks for the name in plain text, the second for the password, masked.
    EXPECT_EQ(echoModes, (std::vector{QLineEdit::Normal, QLineEdit::Password}));
    // Both openings carried the entry-dialog mark, and the check after them shows it was given up
    // once the dialog closed.
    EXPECT_EQ(marks, (std::vector{ActiveScreen::EntryDialog, ActiveScreen::EntryDialog}));
    EXPECT_NE(model.activeScreen, ActiveScreen::EntryDialog);
    EXPECT_TRUE(windows->console().entryDialog().findChild<QLineEdit*>("edtMass")->text().isEmpty())
        << "the typed password stays in the dialog";
    // Exactly one program-file prompt came during the addition, answered with a cancel.
    EXPECT_EQ(files.openTitles.size(), 1u);
    EXPECT_EQ(label("lblCurrentUser"), "Лаборант");
    EXPECT_EQ(label("lblCurrentEnter"), "вход выполнен 05.03.2013 14:07:05");
    EXPECT_TRUE(button("btnStandard")->isEnabled());
    ASSERT_EQ(welcome->usersList().count(), 1);
    EXPECT_EQ(welcome->usersList().currentRow(), 0);
    EXPECT_EQ(
        welcome->usersList().item(0)->data(UserList::kLastEnteredRole).toString().toStdString(),
        "последний вход 05.03.2013 14:07:05");

    // Logging out moves the name to the previous-user label and disables the mode buttons again.
    button("btnQuitProfile")->click();
    EXPECT_EQ(label("lblCurrentUser"), "Нет активного пользователя");
    EXPECT_EQ(label("lblPreviousUser"), "Лаборант");
    EXPECT_FALSE(button("btnStandard")->isEnabled());

    echoModes.clear();
    answerEntries({"42"});
    // Emitting the list's signal stands for a tap on the row; only the password is asked, as the
    // single masked echo shows.
    emit welcome->usersList().userClicked("Лаборант");
    EXPECT_EQ(echoModes, std::vector{QLineEdit::Password});
    EXPECT_EQ(label("lblCurrentUser"), "Лаборант");
    EXPECT_TRUE(button("btnQuitProfile")->isEnabled());
}

TEST_F(TFormWelcomeTest, theArrowsMoveTheHighlightWithoutALogin) {
    for (const char* name : {"Анна", "Борис"})
        std::filesystem::create_directories(model.paths.users / std::filesystem::u8path(name));
    welcome->ReLangWForm();
    UserList& list = welcome->usersList();
    button("btnUsersDn")->click();
    button("btnUsersDn")->click();
    // Three steps down over two rows end on the last row, 1, so the highlight stops there instead
    // of wrapping.
    button("btnUsersDn")->click();
    EXPECT_EQ(list.currentRow(), 1);
    button("btnUsersUp")->click();
    button("btnUsersUp")->click();
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_FALSE(model.login.loggedIn());
    // Moving the highlight neither logs in nor shows any box.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(TFormWelcomeTest, theModeKeysWorkOnlyForALoggedInUser) {
    welcome->show();
    welcome->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(welcome));
    // Before a login, keys 2 and 3 open nothing and show no box; the window must be active for the
    // list to receive them.
    QTest::keyClick(&welcome->usersList(), Qt::Key_2);
    QTest::keyClick(&welcome->usersList(), Qt::Key_3);
    EXPECT_FALSE(windows->console().isVisible());
    EXPECT_TRUE(dialogs.shown.empty());

    files.toOpen.push_back(std::nullopt);
    answerEntries({"Лаборант", "1234"});
    button("btnAddUser")->click();
    welcome->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(welcome));
    QTest::keyClick(&welcome->usersList(), Qt::Key_2);
    // After the login key 2 brings up the standard console.
    EXPECT_TRUE(windows->console().isVisible());
}

TEST_F(TFormWelcomeTest, nightModeIsOfferedOnlyForModelsThatHaveIt) {
    EXPECT_TRUE(button("btnNight")->isEnabled());
    // The button stays enabled; the click only explains which models have the mode.
    button("btnNight")->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Этот режим для КРН 2.0 ГРАНДЕ и выше.");
}

// The welcome window's items do what the standard console's items of the same names do.
TEST_F(TFormWelcomeTest, menusForwardToTheStandardConsoleAndALoginOpensTheirOwn) {
    // These items stay disabled until a login, while the remaining ones work for anyone.
    for (const char* name : {"mmFile", "mmView", "mmService", "mmOffice", "mmProgram"})
        EXPECT_FALSE(welcome->menuItem(name)->isEnabled()) << name;
    for (const char* name : {"mmAddition", "mmPort", "mmPair", "MenuItem24"})
        EXPECT_TRUE(welcome->menuItem(name)->isEnabled()) << name;

    const struct {
        const char* item;
        const char* consoleItem;
    } forwards[] = {{"MenuItem25", "mmAbout1"}, {"mmVersion", "mmVersion"}};
    for (const auto& forward : forwards) {
        QSignalSpy triggered(windows->console().menuItem(forward.consoleItem), &QAction::triggered);
        // The spy counts triggers of the console's matching item, so one count proves the welcome
        // item forwarded once.
        welcome->menuItem(forward.item)->trigger();
        EXPECT_EQ(triggered.count(), 1) << forward.item;
    }

    files.toOpen.push_back(std::nullopt);
    answerEntries({"Лаборант", "1234"});
    button("btnAddUser")->click();
    for (const char* name : {"mmFile", "mmView", "mmService", "mmOffice", "mmProgram"})
        EXPECT_TRUE(welcome->menuItem(name)->isEnabled()) << name;
    EXPECT_EQ(welcome->menuItem("MenuItem24")->text(), "Помощь");
}

// Key 4 reaches the console's basic-service item with nobody logged in, although the settings
// button is disabled.
TEST_F(TFormWelcomeTest, keyFourOpensTheFurnaceSettingsForAnyoneButNotDuringARun) {
    welcome->show();
    welcome->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(welcome));
    QSignalSpy settings(windows->console().menuItem("mmServiceBasic"), &QAction::triggered);
    EXPECT_FALSE(button("btnSettings")->isEnabled());

    // The service window comes up modally; it is closed again once it is up.
    QString opened;
    // The service window runs modally inside the key press; the zero-delay timer records its name
    // and rejects it so the press returns.
    QTimer::singleShot(0, [&opened] {
        if (auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened = window->objectName();
            window->reject();
        }
    });
    QTest::keyClick(&welcome->usersList(), Qt::Key_4);
    EXPECT_EQ(settings.count(), 1);
    EXPECT_EQ(opened.toStdString(), "TFormServices");
    welcome->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(welcome));

    // During a run key 4 only shows the refusal, and the service item's trigger count stays at
    // one.
    furnace().run().set(FiringRun);
    QTest::keyClick(&welcome->usersList(), Qt::Key_4);
    EXPECT_EQ(settings.count(), 1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Идёт выполнение программы!");
}

TEST_F(TFormWelcomeTest, linksShowOnlyWithTheirAddressesAndTheFlagSwitchesTheLanguage) {
    // isHidden tells whether the button was hidden on purpose, even while the welcome window
    // itself is not shown.
    const auto shown = [this](const char* name) {
        return !button(name)->isHidden();
    };
    EXPECT_FALSE(shown("Label9"));
    EXPECT_FALSE(shown("Label10"));
    writeSetting("KRN LINKS", "UpdatePage", "https://updates.example.org/krn");
    writeSetting("KRN LINKS", "SitePage", "https://example.org");
    // The link addresses are read again when the texts are rebuilt, so both buttons appear only
    // after this call.
    welcome->ReLangWForm();
    EXPECT_TRUE(shown("Label9"));
    EXPECT_TRUE(shown("Label10"));
    EXPECT_EQ(button("Label10")->text(), "Сайт компании «Кестор»");
    // The test machine has no updater beside the console.
    EXPECT_EQ(label("lblWrngUpdater"), "Модуль автообновления отсутсвует!");

    // Each click swaps the language between Russian and English, and the button captions follow.
    welcome->findChild<QToolButton*>("sbRussianEnglish")->click();
    EXPECT_EQ(model.catalogue.languageIndex(), Language::English);
    EXPECT_EQ(button("Label9")->text(), "Programm update");
    welcome->findChild<QToolButton*>("sbRussianEnglish")->click();
    EXPECT_EQ(model.catalogue.languageIndex(), Language::Russian);
}

TEST_F(TFormWelcomeTest, aTapOnAHintIconShowsItsHint) {
    welcome->show();
    // The window must be exposed before the tooltip can show next to the clicked icon.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(welcome));
    welcome->findChild<QToolButton*>("iNMHint")->click();
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains("для исключения возникновения конденсата"))
        << QToolTip::text().toStdString();
}

} // namespace
} // namespace krn
