/*
 * Tests ConsoleScreens, which records the language and active screen in the model and then tells a
 * Shell, the windows' side, what to show. RecordingShell keeps each call in order in two vectors,
 * so a test can compare whole call sequences. Setting the shell to null checks that the model
 * still changes when no windows are attached.
 */
#include "console/ConsoleScreens.h"

#include "support/TempFolder.h"
#include "support/fakes/FakeClock.h"

#include <gtest/gtest.h>
#include <vector>

namespace krn {
namespace {

// The windows' shell, recording what it was told.
class RecordingShell final : public ConsoleScreens::Shell {
public:
    // Appends each screen in the order the screens object asks for it.
    void showScreen(ActiveScreen screen) override { shown.push_back(screen); }
    // Keeps the changed flag of every relabel call, including calls whose flag is false.
    void showLanguage(bool changed) override { relabelled.push_back(changed); }

    std::vector<ActiveScreen> shown;
    std::vector<bool> relabelled;
};

class ConsoleScreensTest : public ::testing::Test {
protected:
    // The recording shell is attached before each test; the last test detaches it again.
    void SetUp() override { screens.setShell(&shell); }

    // The -1 default separates a key never written from any stored language value.
    long lastLanguage() const {
        return model.consoleParameters.readInt("KRN LAST USER", "LastLanguage", -1);
    }

    test::TempFolder folder;
    test::FakeClock clock;
    ConsoleModel model{clock, folder.path()};
    RecordingShell shell;
    ConsoleScreens screens{model};
};

// The first choice repeats the default Russian, so nothing is stored. The language setting is
// written only when the choice differs from the current one. The shell is still called for each
// choice, with the flag telling whether it changed.
TEST_F(ConsoleScreensTest, onlyARealLanguageChangeIsStoredAndRelabelsTheWindows) {
    const struct {
        Language chosen;
        bool changed;
    } cases[] = {{Language::Russian, false},
                 {Language::English, true},
                 {Language::English, false},
                 {Language::Russian, true}};
    std::vector<bool> expected;
    for (const auto& c : cases) {
        const long stored = lastLanguage();
        screens.chooseLanguage(c.chosen);
        expected.push_back(c.changed);
        EXPECT_EQ(model.catalogue.languageIndex(), c.chosen);
        if (c.changed)
            EXPECT_EQ(lastLanguage(), languageSetting(c.chosen));
        else
            EXPECT_EQ(lastLanguage(), stored);
    }
    EXPECT_EQ(shell.relabelled, expected);
}

// showStandard only asks the shell and leaves activeScreen alone. showQuick sets Quick in the
// model as well, and the shell saw both requests in order.
TEST_F(ConsoleScreensTest, quickModeIsTheActiveScreenBeforeTheShellShowsIt) {
    model.activeScreen = ActiveScreen::Welcome;
    screens.showStandard();
    EXPECT_EQ(model.activeScreen, ActiveScreen::Welcome) << "the console sets it when activated";
    screens.showQuick();
    EXPECT_EQ(model.activeScreen, ActiveScreen::Quick);
    EXPECT_EQ(shell.shown,
              (std::vector<ActiveScreen>{ActiveScreen::Standard, ActiveScreen::Quick}));
}

// With no shell the language and screen still change in the model, and nothing reaches the
// detached recorder.
TEST_F(ConsoleScreensTest, withoutWindowsALanguageChoiceStillSwitchesTheConsole) {
    screens.setShell(nullptr);
    screens.chooseLanguage(Language::English);
    screens.showQuick();
    EXPECT_EQ(model.catalogue.languageIndex(), Language::English);
    EXPECT_EQ(model.activeScreen, ActiveScreen::Quick);
    EXPECT_TRUE(shell.relabelled.empty());
    EXPECT_TRUE(shell.shown.empty());
}

} // namespace
} // namespace krn
