#include "console/FurnaceViews.h"
#include "console/QuickConsole.h"
#include "console/QuickStateLines.h"
#include "core/texts/SupervisionTexts.h"
#include "run/StepTable.h"
#include "sim/SimControl.h"
#include "support/FurnaceSimRig.h"
#include "support/ShortLayers.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace krn {
namespace {

using std::chrono::seconds;

// The quick console's decisions on the real furnace and the simulator in virtual time, with the
// one-second cycle ticking beside the poll cycle and a layer selected on both sides.
class QuickConsoleScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.startUp();
        ASSERT_TRUE(rig.furnace.link().isOpen());
        rig.secondTimer.start(SecondCycle::kInterval);
        const int mass = model.programs.library().addMass("M");
        model.programs.library().insertLayer(mass, "L", test::shortFiring());
        model.programs.lbNamesClick(0);
        model.programs.lbLayersClick(0);
        ASSERT_TRUE(model.programs.layerSelected());
        rig.currentLayer = test::shortFiring();
    }

    // The hint shown on the next poll tick, or -1.
    int hintNextTick() const {
        const std::uint64_t next = rig.furnace.poll().completedTicks() + 1;
        return model.popupHint.visible(next) ? model.popupHint.number() : -1;
    }
    // The frames of `command` written to the furnace from `first` on, with their first byte.
    std::vector<int> argumentsOf(Command command, std::size_t first = 0) const {
        std::vector<int> arguments;
        const auto& frames = rig.ports.commands;
        for (std::size_t i = first; i < frames.size(); ++i)
            if (frames[i].command == code(command))
                arguments.push_back(frames[i].length > 0 ? frames[i].data[0] : -1);
        return arguments;
    }
    void trainer(std::string_view command) { sim::SimControl(rig.simulator).execute(command); }
    void runUntil(const std::function<bool()>& done, int limit = 3600) {
        for (int second = 0; second < limit && !done(); ++second)
            rig.runFor(seconds(1));
        ASSERT_TRUE(done());
    }

    test::FurnaceSimRig rig;
    test::TempFolder folder;
    ConsoleModel model{rig.clock, folder.path()};
    QuickConsole quick{model, rig.furnace, rig.furnace, [this] {
                           return rig.furnace.poll().completedTicks();
                       }};
    const RunState& run = rig.furnace.run();
};

TEST_F(QuickConsoleScenarioTest, theTableTicksThroughAFiring) {
    quick.startPause();
    ASSERT_TRUE(programRuns(run));
    EXPECT_EQ(hintNextTick(), 8);
    std::vector<QuickTableState> seen{run.quickTable};
    while (programRuns(run) && seen.size() < 4000) {
        rig.runFor(seconds(1));
        if (!(run.quickTable == seen.back()))
            seen.push_back(run.quickTable);
    }
    ASSERT_FALSE(programRuns(run));
    // Ticks only ever come, the selection moves down the table, and at the end all fifteen rows
    // are ticked with the last one selected.
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].ticked & seen[i - 1].ticked, seen[i - 1].ticked) << i;
        EXPECT_GE(seen[i].selected + 1, seen[i - 1].selected) << i;
    }
    EXPECT_GE(seen.size(), 12u);
    EXPECT_EQ(seen.back(), (QuickTableState{0x7FFF, 14}));
    EXPECT_EQ(seen.back(), stepProgress(test::shortFiring(), 19));
}

TEST_F(QuickConsoleScenarioTest, aPausesAndResumesWithCommand17AndItsArgument3) {
    quick.startPause();
    runUntil([this] { return rig.furnace.status().mode == FurnaceMode::Program; });
    rig.runFor(seconds(20));
    const std::size_t before = rig.ports.commands.size();
    quick.startPause();
    EXPECT_EQ(hintNextTick(), 12);
    rig.runFor(seconds(2));
    EXPECT_EQ(argumentsOf(Command::PauseProgram, before), std::vector<int>{3});
    ASSERT_NE(rig.furnace.status().paused, 0);
    const StateParts mode = quickStateParts(rig.furnace.status(), Language::Russian)[0];
    EXPECT_EQ(mode.caption + mode.value, "Режим: ПАУЗА");
    EXPECT_EQ(mode.colour, LabelColour::Red);

    quick.startPause();
    EXPECT_EQ(hintNextTick(), 8);
    rig.runFor(seconds(2));
    EXPECT_EQ(argumentsOf(Command::PauseProgram, before), (std::vector<int>{3, 3}));
    EXPECT_EQ(rig.furnace.status().paused, 0);
    EXPECT_EQ(quickStateParts(rig.furnace.status(), Language::Russian)[0].colour,
              LabelColour::WindowText);
}

// R during the run: the furnace goes to stand-by (mode 34) after the end, the consoles grey until
// it leaves it.
TEST_F(QuickConsoleScenarioTest, rLeadsToStandbyAfterTheEndGreyAndBack) {
    quick.standBy();
    EXPECT_TRUE(argumentsOf(Command::StandBy).empty()); // nothing outside a run
    quick.startPause();
    runUntil([this] { return rig.furnace.status().mode == FurnaceMode::Program; });
    quick.standBy();
    rig.runFor(seconds(2));
    EXPECT_EQ(argumentsOf(Command::StandBy).size(), 1u);
    EXPECT_NE(sim::SimControl(rig.simulator).execute("status").find("standby armed"),
              std::string::npos);
    runUntil([this] { return rig.furnace.status().mode == FurnaceMode::Standby; });
    runUntil([this] { return rig.furnace.standbyShown(); }, 10);
    EXPECT_EQ(consoleBackground(rig.furnace.standbyShown()), kStandbyBackground);
    trainer("clear");
    runUntil([this] { return !rig.furnace.standbyShown(); }, 10);
    EXPECT_EQ(consoleBackground(rig.furnace.standbyShown()), kNormalBackground);
}

TEST_F(QuickConsoleScenarioTest, theChamberDoesNotOpenWithThePumpOnNorThePumpRunWithItOpen) {
    // Closed and pumping: open is refused.
    quick.close();
    runUntil([this] { return rig.furnace.status().chamber() == 3; }, 120);
    quick.pump();
    EXPECT_EQ(hintNextTick(), 6);
    runUntil([this] { return rig.furnace.status().pumpOn(); }, 10);
    const std::size_t before = rig.ports.commands.size();
    quick.open();
    EXPECT_EQ(hintNextTick(), 17);
    rig.runFor(seconds(3));
    // The chamber is driven open with argument 2; nothing of it went out.
    const std::vector<int> drives = argumentsOf(Command::DriveChamber, before);
    EXPECT_EQ(std::count(drives.begin(), drives.end(), 2), 0);
    EXPECT_EQ(rig.furnace.status().chamber(), 3);
    // Pump off, vacuum gone, chamber open: the pump is refused.
    quick.pump();
    EXPECT_EQ(hintNextTick(), 7);
    runUntil([this] { return !rig.furnace.status().pumpOn() && rig.furnace.status().vacuum <= 2; },
             600);
    quick.open();
    runUntil([this] { return rig.furnace.status().chamber() == 4; }, 120);
    const std::size_t opened = rig.ports.commands.size();
    quick.pump();
    EXPECT_EQ(hintNextTick(), 5);
    rig.runFor(seconds(3));
    EXPECT_TRUE(argumentsOf(Command::SwitchPump, opened).empty());
    EXPECT_FALSE(rig.furnace.status().pumpOn());
}

// The manual keys during a firing: the furnace hears none of their commands and the run goes on.
TEST_F(QuickConsoleScenarioTest, dEHAndVDuringARunLeaveTheFurnaceAlone) {
    quick.startPause();
    runUntil([this] { return rig.furnace.status().mode == FurnaceMode::Program; });
    rig.runFor(seconds(5));
    const std::size_t before = rig.ports.commands.size();
    for (void (QuickConsole::*key)() :
         {&QuickConsole::open, &QuickConsole::close, &QuickConsole::heater, &QuickConsole::pump}) {
        (quick.*key)();
        rig.runFor(seconds(2));
    }
    for (Command manual : {Command::DriveChamber, Command::SwitchHeater, Command::SwitchPump})
        EXPECT_TRUE(argumentsOf(manual, before).empty()) << static_cast<int>(manual);
    EXPECT_TRUE(programRuns(run));
    EXPECT_EQ(rig.furnace.status().mode, FurnaceMode::Program);
}

TEST_F(QuickConsoleScenarioTest, aSilentFurnaceGivesHint15ToA) {
    trainer("silent on");
    rig.ticks(3);
    EXPECT_FALSE(rig.furnace.furnaceAnswers());
    EXPECT_TRUE(rig.furnace.linkOpen());
    quick.startPause();
    EXPECT_EQ(hintNextTick(), 15);
    EXPECT_FALSE(programRuns(run));
}

} // namespace
} // namespace krn
