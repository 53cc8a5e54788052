// The welcome window as operators see it with users in it: eight users, one with a name of 150
// characters, logged in through the entry dialog with the password typed, as the screenshots of
// the welcome window show it. With KRN_PICTURES_DIR set, the window, an open hint and the three
// entry modes are saved there at each screen size and in each language.
#include "support/fakes/FakeFileDialogs.h"
#include "ui/ConsoleTestFixture.h"
#include "ui/ProgramLibraryPanel.h"
#include "ui/TAddMass.h"
#include "ui/TForm1.h"
#include "ui/TFormWelcome.h"
#include "ui/UserList.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <string>

namespace krn {
namespace {

// 150 characters, 100 of them Cyrillic: 250 bytes, within what a folder name may hold.
const QString kLongName = QString(100, QChar(0x0416)) + QString(50, QChar('W'));

class WelcomePicturesTest : public test::ConsoleTestFixture {
protected:
    void SetUp() override {
        clock.setLocal({2026, 12, 13, 9, 30, 0, 0});
        start();
        windows->console().programLibrary().setProgramFileDialogs(files);
        welcome = &windows->welcome();
        if (const char* dir = std::getenv("KRN_PICTURES_DIR"))
            pictures = QString::fromLocal8Bit(dir);
    }

    // The screen as the operator sees it (the hint is a window of its own); the window alone where
    // the platform has no screen to grab.
    void save(const QString& name) {
        if (pictures.isEmpty())
            return;
        QPixmap picture = QApplication::primaryScreen()->grabWindow(0);
        if (picture.isNull() || picture.toImage().pixelColor(1, 1) == Qt::black) {
            QWidget* window = QApplication::activeModalWidget();
            picture = (window ? window : welcome)->grab();
        }
        picture.save(pictures + "/" + name + ".png");
    }

    // Types each text into the entry dialog's next openings and confirms it; the dialog is saved
    // first under the next of `pictureNames` while any are left.
    void answerEntries(std::deque<QString> texts, std::deque<QString> pictureNames = {}) {
        auto* timer = new QTimer(welcome);
        QObject::connect(timer, &QTimer::timeout, [=, this]() mutable {
            TAddMass& dialog = windows->console().entryDialog();
            if (!dialog.isVisible())
                return;
            if (!pictureNames.empty()) {
                save(pictureNames.front());
                pictureNames.pop_front();
            }
            dialog.findChild<QLineEdit*>("edtMass")->setText(texts.front());
            texts.pop_front();
            if (texts.empty())
                timer->deleteLater();
            dialog.findChild<QPushButton*>("btnMass")->click();
        });
        timer->start(50);
    }

    void addUser(const QString& name, const QString& password,
                 std::deque<QString> pictureNames = {}) {
        files.toOpen.push_back(std::nullopt);
        answerEntries({name, password}, std::move(pictureNames));
        welcome->findChild<QPushButton*>("btnAddUser")->click();
    }

    test::FakeFileDialogs files;
    TFormWelcome* welcome = nullptr;
    QString pictures;
};

TEST_F(WelcomePicturesTest, eightUsersOneLoggedInByPassword) {
    const QString names[] = {"Анна Петрова", "Борис", "Виктор Сергеевич", "Галина",
                             "Дмитрий",      "Елена", "Operator",         kLongName};
    const auto speak = [this](Language language) {
        windows->screens().chooseLanguage(language);
    };
    welcome->resize(1366, 768);
    welcome->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(welcome));
    save("welcome-nobody-ru");
    for (const QString& name : names) {
        std::deque<QString> entryPictures;
        if (name == names[0]) {
            entryPictures = {"entry-new-user-ru", "entry-new-password-ru"};
        } else if (name == names[1]) {
            speak(Language::English);
            entryPictures = {"entry-new-user-en", "entry-new-password-en"};
        }
        addUser(name, "2026", entryPictures);
        speak(Language::Russian);
    }
    ASSERT_EQ(welcome->usersList().count(), 8);
    for (const char* language : {"en", "ru"}) {
        welcome->findChild<QPushButton*>("btnQuitProfile")->click();
        ASSERT_FALSE(model.login.loggedIn());
        speak(language == std::string("en") ? Language::English : Language::Russian);
        answerEntries({"2026"}, {QString("entry-password-") + language});
        emit welcome->usersList().userClicked(kLongName);
        ASSERT_TRUE(model.login.loggedIn());
    }
    EXPECT_EQ(welcome->findChild<QLabel*>("lblCurrentUser")->text(), kLongName);

    for (const auto& [width, height] : {std::pair{1366, 768}, std::pair{1024, 600}}) {
        welcome->resize(width, height);
        for (const Language language : {Language::Russian, Language::English}) {
            speak(language);
            QTest::qWait(200);
            const QString size = QString("%1x%2-%3")
                                     .arg(width)
                                     .arg(height)
                                     .arg(language == Language::English ? "en" : "ru");
            save("welcome-logged-in-" + size);
            welcome->findChild<QToolButton*>("iQMHint")->click();
            QTest::qWait(300);
            save("welcome-hint-" + size);
        }
    }
}

} // namespace
} // namespace krn
