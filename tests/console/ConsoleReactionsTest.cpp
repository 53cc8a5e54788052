#include "console/ConsoleReactions.h"

#include "programs/ProgramModel.h"
#include "support/TempFolder.h"
#include "support/fakes/FakeClock.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace krn {
namespace {

class ConsoleReactionsTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(model.paths.logs); }

    // A user logs in whose settings file holds `endProgWindow` (nothing: no such key).
    void logIn(std::optional<std::string> endProgWindow) {
        const std::filesystem::path file = model.paths.users / "Lab" / "user_parameters.ini";
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::remove(file);
        if (endProgWindow) {
            ASSERT_TRUE(
                IniFile(file).writeString("KRN PROG Parameters", "EndProgWindow", *endProgWindow));
        }
        model.logIn("Lab");
    }

    test::TempFolder folder;
    test::FakeClock clock;
    ConsoleModel model{clock, folder.path()};
    ConsoleReactions reactions{model, model.programs, "chime.wav"};
};

TEST_F(ConsoleReactionsTest, theReportQuestionIsAskedUnlessTheUserSwitchedItOff) {
    const struct {
        std::optional<std::string> value;
        bool asked;
    } cases[] = {{std::nullopt, true}, {"1", true}, {"0", false}, {"2", true}, {"", true}};
    EXPECT_TRUE(reactions.askAtFinish()) << "before anyone logged in";
    for (const auto& c : cases) {
        logIn(c.value);
        EXPECT_EQ(reactions.askAtFinish(), c.asked) << c.value.value_or("(absent)");
    }
}

// The question follows the user's setting as it stands in memory, changed in the program
// settings window or not, never the file.
TEST_F(ConsoleReactionsTest, theReportQuestionFollowsTheSettingInMemory) {
    logIn("1");
    ASSERT_TRUE(
        model.login.user->parameters.writeString("KRN PROG Parameters", "EndProgWindow", "0"));
    EXPECT_TRUE(reactions.askAtFinish()) << "the file changed after the login";
    model.login.user->endProgram.window = false;
    EXPECT_FALSE(reactions.askAtFinish());
}

// The end sound is the logged-in user's, and the chime where nobody is logged in or the user's
// file is gone.
TEST_F(ConsoleReactionsTest, theEndSoundIsTheUsersOrTheChime) {
    EXPECT_EQ(reactions.endSound().file, "chime.wav");
    logIn("1");
    model.login.user->endProgram.systemSound = false;
    model.login.user->endProgram.soundFile = folder.path() / "gone.wav";
    const EndSound sound = reactions.endSound();
    EXPECT_EQ(sound.file, "chime.wav");
    EXPECT_EQ(sound.fallback, EndSoundFallback::Missing);
}

TEST_F(ConsoleReactionsTest, aYesToTheReportPrintsThroughTheConsolesPrint) {
    reactions.print(); // no console yet: nothing to print with
    int printed = 0;
    reactions.hooks().printReport = [&] {
        ++printed;
    };
    reactions.print();
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(model.log.lines().empty());
}

TEST_F(ConsoleReactionsTest, theLoginAndTheWindowHooksAreTheConsoles) {
    EXPECT_FALSE(reactions.userLoggedIn());
    logIn(std::nullopt);
    EXPECT_TRUE(reactions.userLoggedIn());
    EXPECT_FALSE(reactions.currentLayerIsPressing()); // no layer chosen

    // Hooks no window filled in do nothing; filled in, each is called for its own event.
    reactions.showConsoleForPanelProgram();
    reactions.cancelAutotestWindow();
    reactions.resetServiceHeatCaption();
    int shown = 0;
    int cancelled = 0;
    int reset = 0;
    reactions.hooks().showConsole = [&] {
        ++shown;
    };
    reactions.hooks().cancelAutotest = [&] {
        ++cancelled;
    };
    reactions.hooks().resetServiceHeatKey = [&] {
        ++reset;
    };
    reactions.showConsoleForPanelProgram();
    reactions.cancelAutotestWindow();
    reactions.cancelAutotestWindow();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(cancelled, 2);
    EXPECT_EQ(reset, 0);
}

} // namespace
} // namespace krn
