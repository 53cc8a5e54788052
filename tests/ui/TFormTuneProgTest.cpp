/*
 * Tests the program-settings window: the fixture logs a user in on the model, takes the console's
 * tune-program window, puts the fake file dialog and fake shell into it, and shows it. Each test
 * then works the checkboxes, the browse and save buttons, Escape or the download link. It then
 * checks four things: the user's in-memory end-program settings, the ini file at the user's
 * parameters path, the message boxes the fixture records, and the addresses the fake shell was
 * asked to open. Toggles and browsing change only memory; Save alone writes, and it needs the
 * user's folder to exist.
 */
#include "ui/TFormTuneProg.h"

#include "ConsoleTestFixture.h"
#include "support/WaveFixtures.h"
#include "support/fakes/FakeShell.h"
#include "support/fakes/FakeSoundFileDialog.h"
#include "ui/TForm1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace krn {
namespace {

namespace fs = std::filesystem;

class TFormTuneProgTest : public test::ConsoleTestFixture {
protected:
    // Every test starts from a fresh console composition; open() must run before any accessor
    // below, since they all read through window.
    void SetUp() override { start(); }

    // Logs the user in, as the welcome screen will, and opens the window for them.
    void open(const char* user = "Лаборант") {
        model.logIn(user);
        window = &windows->console().tuneProgWindow();
        // The fakes go in before show(), so every file choice and link open from here on reaches
        // them instead of a real dialog or browser.
        window->setSoundFileDialog(fileDialog);
        window->setShell(shell);
        window->show();
        // Lets the work queued by show() run before the test reads widget state.
        QApplication::processEvents();
    }
    fs::path userFolder() const { return model.login.user->folder; }
    fs::path settingsFile() const { return model.login.user->parameters.path(); }
    // Saves fail while this folder is missing (see the unwritable-save test), so tests that expect
    // a written file create it first.
    void createUserFolder() { fs::create_directories(userFolder()); }
    // A missing object name is recorded as a test failure that names it, and null is still
    // returned.
    template <typename T> T* child(const char* name) const {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QCheckBox* systemSound() const { return child<QCheckBox>("cbSystemSound"); }
    QCheckBox* endWindow() const { return child<QCheckBox>("cbEndProgWindow"); }
    QLineEdit* path() const { return child<QLineEdit>("edtBrowseEndProg"); }
    QPushButton* browse() const { return child<QPushButton>("btnBrowseEndProg"); }
    QLabel* link() const { return child<QLabel>("lbDownloadMasses"); }
    // A reference into the logged-in user's model, so tests see what the window changed in memory
    // before anything is written.
    EndProgramSettings& settings() { return model.login.user->endProgram; }
    // Writes the fixture's good PCM bytes to a fresh file in the test folder on each call and
    // returns its path.
    fs::path goodWave() const {
        const fs::path file = folder.path() / "ready.wav";
        test::wave::write(file, test::wave::goodPcm());
        return file;
    }

    test::FakeSoundFileDialog fileDialog;
    test::FakeShell shell;
    TFormTuneProg* window = nullptr;
};

// The Program item stays disabled until someone logs in; re-showing the console after the login is
// what brings the asserted enabled state.
TEST_F(TFormTuneProgTest, theMenuItemWaitsForALoginAndOpensTheWindowModally) {
    TForm1& console = windows->console();
    console.show();
    QApplication::processEvents();
    QAction* item = console.menuItem("mmProgram");
    EXPECT_FALSE(item->isEnabled()) << "nobody logged in";
    model.logIn("Лаборант");
    console.hide();
    console.show();
    QApplication::processEvents();
    ASSERT_TRUE(item->isEnabled());

    QWidget* shown = nullptr;
    // trigger() opens the window modally and blocks, so a zero-delay timer runs inside that modal
    // loop, records the modal widget and closes it with Escape.
    QTimer::singleShot(0, [&shown] {
        shown = QApplication::activeModalWidget();
        if (shown)
            QTest::keyClick(shown, Qt::Key_Escape);
    });
    item->trigger();
    // Null here means no modal widget was up while trigger() ran.
    ASSERT_NE(shown, nullptr);
    // Comparing with the console's accessor proves the menu opened the same single window instead
    // of a new one.
    EXPECT_EQ(shown, &console.tuneProgWindow()) << "one window, made at its first use";
    EXPECT_FALSE(shown->isVisible());
}

TEST_F(TFormTuneProgTest, showsItsTextsInEachLanguage) {
    const struct {
        Language language;
        const char* caption;
        const char* group;
        const char* systemSound;
        const char* browse;
        const char* endWindow;
        const char* save;
        const char* link;
        const char* pathHint;
    } cases[] = {
        {Language::Russian, "Настройки программы", "Окончание программы", "Системный звук",
         "Обзор...", "Окно завершения программы", "Сохранить", "Скачать массы",
         "Путь к звуковому файлу"},
        {Language::English, "Program's tunes", "Program finish", "System sound", "Browse...",
         "Program finish window", "Save", "Download masses", "Path to wave file"},
    };
    // The language is set before open() because open() shows the window; hiding at the end lets
    // the next case show it again.
    for (const auto& c : cases) {
        model.catalogue.setLanguageIndex(c.language);
        open();
        EXPECT_EQ(window->windowTitle().toStdString(), c.caption);
        EXPECT_EQ(child<QGroupBox>("gbEndProg")->title().toStdString(), c.group);
        EXPECT_EQ(systemSound()->text().toStdString(), c.systemSound);
        EXPECT_EQ(browse()->text().toStdString(), c.browse);
        EXPECT_EQ(endWindow()->text().toStdString(), c.endWindow);
        EXPECT_EQ(child<QPushButton>("btnSave")->text().toStdString(), c.save);
        EXPECT_EQ(link()->text().toStdString(), c.link);
        EXPECT_EQ(path()->toolTip().toStdString(), c.pathHint);
        EXPECT_FALSE(child<QLabel>("lblSound")->isVisible());
        // Only the presence of a hint is checked for the icon button, not its wording.
        EXPECT_FALSE(child<QToolButton>("imEndProg")->toolTip().isEmpty());
        window->hide();
    }
}

// A new user starts with the system sound on, so the path field and browse button start disabled.
TEST_F(TFormTuneProgTest, theTogglesChangeTheSettingsAtOnceWithoutWriting) {
    open();
    EXPECT_TRUE(systemSound()->isChecked()) << "a new user has the system sound";
    EXPECT_FALSE(path()->isEnabled());
    EXPECT_FALSE(browse()->isEnabled());
    EXPECT_TRUE(endWindow()->isChecked());

    // Set directly to stand for a file chosen earlier in this login; unticking must bring it back
    // into the field.
    settings().soundFile = "/home/lab/ready.wav"; // chosen earlier in this login
    systemSound()->click();
    EXPECT_FALSE(settings().systemSound);
    EXPECT_TRUE(path()->isEnabled());
    EXPECT_TRUE(browse()->isEnabled());
    EXPECT_EQ(path()->text(), "/home/lab/ready.wav");

    // Re-ticking clears the field and disables browsing, while the change goes to memory only, as
    // the missing settings file at the end confirms.
    systemSound()->click();
    EXPECT_TRUE(settings().systemSound);
    EXPECT_EQ(path()->text(), "");
    EXPECT_FALSE(browse()->isEnabled());

    endWindow()->click();
    EXPECT_FALSE(settings().window);
    EXPECT_FALSE(fs::exists(settingsFile()));
}

TEST_F(TFormTuneProgTest, browseTakesAPlayableWaveAndRefusesAnyOtherFile) {
    open();
    systemSound()->click();
    const fs::path good = goodWave();
    const fs::path bad = folder.path() / "song.mp3";
    test::wave::write(bad, "ID3\x04 not a wave");
    // The fake dialog answers each click in turn: the MP3 first, then the good wave, then a
    // cancel.
    fileDialog.choices = {bad, good, std::nullopt};

    browse()->click();
    // ASSERT stops here so shown[0] is never read from an empty list.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::Warning);
    EXPECT_NE(dialogs.shown[0].text.find(bad.string()), std::string::npos);
    EXPECT_TRUE(settings().soundFile.empty()) << "the refused file stays unchosen";
    EXPECT_EQ(path()->text(), "");

    browse()->click();
    // Still one box: the playable wave was taken without any new message.
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(settings().soundFile, good);
    EXPECT_EQ(path()->text().toStdString(), good.string());

    browse()->click(); // cancelled: the choice stands
    EXPECT_EQ(settings().soundFile, good);
    // Three clicks asked the fake dialog three times, the cancelled one included.
    EXPECT_EQ(fileDialog.asked, 3);
    EXPECT_FALSE(fs::exists(settingsFile())) << "only Save writes";
}

// A file chosen and then dropped by re-ticking the system sound must not reach the file: Save
// writes an empty sound and keeps the end window on.
TEST_F(TFormTuneProgTest, theSystemSoundTickedAfterAFileWasChosenSavesAnEmptySound) {
    open();
    createUserFolder();
    systemSound()->click();
    fileDialog.choices = {goodWave()};
    browse()->click();
    systemSound()->click();
    child<QPushButton>("btnSave")->click();

    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    const IniFile file(settingsFile());
    // "?" is the default for a missing key, so an empty result proves the key was written empty.
    EXPECT_EQ(file.readString("KRN SOUNDS", "EndProg", "?"), "");
    EXPECT_EQ(file.readString("KRN PROG Parameters", "EndProgWindow", "?"), "1");
}

// The first Save fails with a Stop box naming the settings file and the window stays up; once the
// folder exists, the same Save closes it and writes "0" for the unticked window.
TEST_F(TFormTuneProgTest, aSaveThatCannotWriteSaysSoAndKeepsTheWindowOpen) {
    open(); // the user's folder does not exist, so nothing can be written there
    endWindow()->click();
    child<QPushButton>("btnSave")->click();

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::Stop);
    EXPECT_NE(dialogs.shown[0].text.find(settingsFile().string()), std::string::npos);
    EXPECT_TRUE(window->isVisible());

    createUserFolder();
    child<QPushButton>("btnSave")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(IniFile(settingsFile()).readString("KRN PROG Parameters", "EndProgWindow", "?"), "0");
}

// Escape rejects the window, yet the unticked option stays in memory; logging in again reloads the
// user's settings and the option is back on.
TEST_F(TFormTuneProgTest, escKeepsTheChangeUntilTheNextLoginWithoutWritingIt) {
    open();
    createUserFolder();
    endWindow()->click();
    QTest::keyClick(window, Qt::Key_Escape);

    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_FALSE(settings().window) << "off in memory";
    EXPECT_FALSE(fs::exists(settingsFile())) << "nothing written";
    model.logIn("Лаборант");
    EXPECT_TRUE(settings().window) << "on again after the next login";
}

TEST_F(TFormTuneProgTest, theActiveWindowTakesTheWindowColourAndTheMarkUntilItCloses) {
    // Set before open() so the window's style sheet is built from it; the check looks for its
    // lowercase hex form.
    model.windowColour = 0xAAAAAA;
    open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(model.activeScreen, ActiveScreen::ProgramSettings);
    EXPECT_NE(window->styleSheet().indexOf("#aaaaaa"), -1);
    // Rejecting gives up the active-screen mark, so the model reports no active screen again.
    window->reject();
    EXPECT_EQ(model.activeScreen, ActiveScreen::None);
}

// Hovering turns the link blue with a pointing hand, and leaving turns it grey with an arrow; each
// click on it is then checked against the console's service-server setting.
TEST_F(TFormTuneProgTest, theDownloadLinkOpensTheMassPageOnTheServiceServer) {
    open();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(link(), &enter);
    EXPECT_NE(link()->styleSheet().indexOf("#0000ff"), -1);
    EXPECT_EQ(link()->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link(), &leave);
    EXPECT_NE(link()->styleSheet().indexOf("#707070"), -1);
    EXPECT_EQ(link()->cursor().shape(), Qt::ArrowCursor);

    // No server set: the operator is told where it is set; no browser opens.
    QTest::mouseClick(link(), Qt::LeftButton);
    EXPECT_TRUE(shell.opened.empty());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].text.find("ServiceServer"), std::string::npos);

    // The server comes from the console parameters, and each click reads it, so the next click
    // uses it without reopening the window.
    ASSERT_TRUE(
        model.consoleParameters.writeString("KRN SERVER", "ServiceServer", "https://krn.example/"));
    QTest::mouseClick(link(), Qt::LeftButton);
    ASSERT_EQ(shell.opened.size(), 1u);
    // The configured address ends in a slash and the fixed path follows it directly, so the
    // expected URL has no doubled slash.
    EXPECT_EQ(shell.opened[0], "https://krn.example/Telemetrics/GetFileList.aspx?reg=make_fl&os="
                               "Win&path=/krn_mass_settings");
    // A successful open adds no box; the count stays at the earlier one.
    EXPECT_EQ(dialogs.shown.size(), 1u);

    shell.opens = false; // no browser on this machine
    // When the shell cannot open the page, a second box shows the address so it can be typed by
    // hand.
    QTest::mouseClick(link(), Qt::LeftButton);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_NE(dialogs.shown[1].text.find("https://krn.example/Telemetrics"), std::string::npos);
}

} // namespace
} // namespace krn
