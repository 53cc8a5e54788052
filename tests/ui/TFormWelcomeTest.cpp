#include "ui/TFormWelcome.h"

#include "support/fakes/FakeFileDialogs.h"
#include "ui/ConsoleTestFixture.h"
#include "ui/ProgramLibraryPanel.h"
#include "ui/TAddMass.h"
#include "ui/TForm1.h"
#include "ui/UserList.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>

namespace krn {
namespace {

// The welcome window with the real entry dialog, answered as an operator types into it; file
// choices and boxes are scripted.
class TFormWelcomeTest : public test::ConsoleTestFixture {
protected:
    void SetUp() override {
        clock.setLocal({2013, 3, 5, 14, 7, 5, 0});
        start();
        windows->console().programLibrary().setProgramFileDialogs(files);
        welcome = &windows->welcome();
    }

    // Types each text into the entry dialog's next opening and confirms it; the field's echo
    // mode at each opening is recorded.
    void answerEntries(std::deque<QString> texts) {
        auto* timer = new QTimer(welcome);
        QObject::connect(timer, &QTimer::timeout, [this, timer, texts]() mutable {
            TAddMass& dialog = windows->console().entryDialog();
            if (!dialog.isVisible())
                return;
            auto* field = dialog.findChild<QLineEdit*>("edtMass");
            echoModes.push_back(field->echoMode());
            field->setText(texts.front());
            texts.pop_front();
            if (texts.empty())
                timer->deleteLater();
            dialog.findChild<QPushButton*>("btnMass")->click();
        });
        timer->start(10);
    }

    QPushButton* button(const char* name) const { return welcome->findChild<QPushButton*>(name); }
    std::string label(const char* name) const {
        return welcome->findChild<QLabel*>(name)->text().toStdString();
    }

    test::FakeFileDialogs files;
    TFormWelcome* welcome = nullptr;
    std::vector<QLineEdit::EchoMode> echoModes;
};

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

    EXPECT_EQ(echoModes, (std::vector{QLineEdit::Normal, QLineEdit::Password}));
    EXPECT_TRUE(windows->console().entryDialog().findChild<QLineEdit*>("edtMass")->text().isEmpty())
        << "the typed password stays in the dialog";
    EXPECT_EQ(files.openTitles.size(), 1u);
    EXPECT_EQ(label("lblCurrentUser"), "Лаборант");
    EXPECT_EQ(label("lblCurrentEnter"), "вход выполнен 05.03.2013 14:07:05");
    EXPECT_TRUE(button("btnStandard")->isEnabled());
    ASSERT_EQ(welcome->usersList().count(), 1);
    EXPECT_EQ(welcome->usersList().currentRow(), 0);
    EXPECT_EQ(
        welcome->usersList().item(0)->data(UserList::kLastEnteredRole).toString().toStdString(),
        "последний вход 05.03.2013 14:07:05");

    button("btnQuitProfile")->click();
    EXPECT_EQ(label("lblCurrentUser"), "Нет активного пользователя");
    EXPECT_EQ(label("lblPreviousUser"), "Лаборант");
    EXPECT_FALSE(button("btnStandard")->isEnabled());

    echoModes.clear();
    answerEntries({"42"});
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
    button("btnUsersDn")->click();
    EXPECT_EQ(list.currentRow(), 1);
    button("btnUsersUp")->click();
    button("btnUsersUp")->click();
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_FALSE(model.login.loggedIn());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(TFormWelcomeTest, theModeKeysWorkOnlyForALoggedInUser) {
    welcome->show();
    welcome->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(welcome));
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
    EXPECT_TRUE(windows->console().isVisible());
}

TEST_F(TFormWelcomeTest, nightModeIsOfferedOnlyForModelsThatHaveIt) {
    EXPECT_TRUE(button("btnNight")->isEnabled());
    button("btnNight")->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Этот режим для КРН 2.0 ГРАНДЕ и выше.");
}

} // namespace
} // namespace krn
