/*
 * Tests the welcome window's night-mode button. The button asks two questions, queues the
 * furnace's night-mode command, waits for it to go out and then asks the system to power off. The
 * first fixture runs the furnace against the simulator, so the command really reaches it and the
 * order of events can be checked when power-off is asked for. The second fixture has no furnace,
 * so queued commands stay unsent; it tests the wait limit, the refusal for an older model, and a
 * furnace seen in stand-by. FakeSystemPower counts requests and can refuse them with a message.
 */
#include "console/NightModeButton.h"

#include "support/FurnaceSimRig.h"
#include "support/fakes/FakeSystemPower.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

using std::chrono::milliseconds;

// The welcome window's night-mode button on the real furnace with the simulator behind the port;
// the boxes are answered Yes unless a test scripts them.
class NightModeButtonTest : public ::testing::Test {
protected:
    // The link must be open before any press. Answering every box Yes lets a press go all the way
    // to power-off unless a test scripts the answers.
    void SetUp() override {
        rig.startUp();
        ASSERT_TRUE(rig.furnace.link().isOpen());
        dialogs.rule = test::BoxRule::Yes;
    }

    test::TempFolder folder;
    test::FurnaceSimRig rig{test::unpacedSimulator(23)};
    ConsoleModel model{rig.clock, folder.path()};
    test::FakeDialogs& dialogs = rig.dialogs;
    test::FakeSystemPower power;
    // Declared last so that the model, the rig and power exist when it is built. The furnace is
    // passed for two parameters.
    NightModeButton button{model, rig.furnace, rig.furnace, dialogs, power};
};

TEST_F(NightModeButtonTest, theComputerGoesOffOnlyAfterTheFurnaceHasItsNightModeCommand) {
    bool commandsUnsentAtPowerOff = true;
    auto modeAtPowerOff = sim::ControllerMode::Support;
    // Captures the state at the moment power-off is asked for; this proves the command was sent
    // and the simulator was already in Night mode.
    power.whenAsked = [&] {
        commandsUnsentAtPowerOff = rig.furnace.nightModeUnsent();
        modeAtPowerOff = rig.simulator.snapshot().mode;
    };

    ASSERT_TRUE(button.press());
    int waits = 0;
    // Waits at most 100 rounds of 50 ms of virtual time for waitForCommands to report that it has
    // finished.
    while (!button.waitForCommands() && waits++ < 100)
        rig.runFor(milliseconds(50));

    EXPECT_EQ(power.requests, 1);
    EXPECT_FALSE(commandsUnsentAtPowerOff);
    EXPECT_EQ(modeAtPowerOff, sim::ControllerMode::Night);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, "Перейти в Ночной режим?");
    EXPECT_EQ(dialogs.shown[1].text, "Выключить Пульт управления?");
    // The console's shutdown ran before the power-off: its closing line is in the log.
    EXPECT_EQ(model.log.lines().front().substr(8), " //-----------------------------");
}

TEST_F(NightModeButtonTest, aRefusedPowerOffIsShownAndTheConsoleRunsOn) {
    // A refused power-off with a message, which the console must show in a third box captioned
    // "Ошибка" and then stop waiting.
    power.answer = {false, "Interactive authentication required."};
    ASSERT_TRUE(button.press());
    while (!button.waitForCommands())
        rig.runFor(milliseconds(50));
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[2].caption, "Ошибка");
    EXPECT_EQ(dialogs.shown[2].text,
              "Компьютер не удалось выключить: Interactive authentication required.");
    EXPECT_FALSE(button.waiting());
}

TEST_F(NightModeButtonTest, eachNoKeepsTheComputerOn) {
    // Either a No to the first question, or a Yes followed by a No to the second, ends the press
    // at once; nothing is left to wait for, and power is never asked.
    for (const DialogAnswer night : {DialogAnswer::No, DialogAnswer::Yes}) {
        dialogs.rule = test::BoxRule::Script;
        dialogs.answers = {night, DialogAnswer::No};
        EXPECT_FALSE(button.press());
        EXPECT_FALSE(button.waiting());
        EXPECT_TRUE(button.waitForCommands());
    }
    EXPECT_EQ(power.requests, 0);
}

TEST_F(NightModeButtonTest, aRunningProgramRefusesTheButton) {
    // During a firing the button shows a message and queues no night-mode command.
    rig.furnace.run().set(FiringRun);
    EXPECT_FALSE(button.press());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Идёт выполнение программы!");
    EXPECT_FALSE(rig.furnace.nightModeUnsent());
}

// No furnace behind any port: the commands never go out.
class NightModeWithoutFurnaceTest : public ::testing::Test {
protected:
    void SetUp() override { dialogs.rule = test::BoxRule::Yes; }

    test::TempFolder folder;
    test::FurnaceRig rig;
    ConsoleModel model{rig.clock, folder.path()};
    test::FakeDialogs& dialogs = rig.dialogs;
    test::FakeSystemPower power;
    NightModeButton button{model, rig.furnace, rig.furnace, dialogs, power};
};

TEST_F(NightModeWithoutFurnaceTest, theComputerWaitsFiveSecondsAtMostForTheCommands) {
    rig.furnace.link().status().modelCode = 23;
    ASSERT_TRUE(button.press());
    // One millisecond short of kCommandWait the button still waits, with the command unsent.
    rig.clock.advance(NightModeButton::kCommandWait - milliseconds(1));
    EXPECT_FALSE(button.waitForCommands());
    EXPECT_TRUE(rig.furnace.nightModeUnsent());
    rig.clock.advance(milliseconds(1));
    // At exactly kCommandWait it gives up waiting and asks for power-off even though the command
    // never went out.
    EXPECT_TRUE(button.waitForCommands());
    EXPECT_EQ(power.requests, 1);
}

TEST_F(NightModeWithoutFurnaceTest, aFurnaceSeenInNightModeIsToldToLeaveIt) {
    rig.furnace.link().status().modelCode = 23;
    // The furnace shows stand-by and a Mode request is pending: the press asks nothing, queues
    // Stop and drops the Mode request.
    rig.furnace.run().standbyShown = true;
    rig.furnace.link().raise(Request::Mode);

    EXPECT_FALSE(button.press());

    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(rig.furnace.link().isPending(Request::Stop));
    EXPECT_FALSE(rig.furnace.link().isPending(Request::Mode));
}

TEST_F(NightModeWithoutFurnaceTest, olderModelsHaveNoNightMode) {
    // Model 14 is refused with a message and gets no command.
    rig.furnace.link().status().modelCode = 14;
    EXPECT_FALSE(button.press());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Этот режим для КРН 2.0 ГРАНДЕ и выше.");
    EXPECT_FALSE(rig.furnace.nightModeUnsent());
}

} // namespace
} // namespace krn
