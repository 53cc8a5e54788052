#include "core/texts/RunControlTexts.h"
#include "core/texts/RunTexts.h"
#include "core/texts/SupervisionTexts.h"
#include "run/ZoneTable.h"
#include "sim/SimControl.h"
#include "support/FurnaceSimRig.h"
#include "support/ShortLayers.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace krn {
namespace {

using std::chrono::seconds;

// The real furnace and the simulator in virtual time, the one-second cycle ticking beside the
// poll cycle as the console's timer ticks it, and the operator pressing Start.
class RunScenarioTest : public ::testing::Test {
protected:
    explicit RunScenarioTest(std::uint8_t modelCode = 23)
        : rig(test::unpacedSimulator(modelCode)) {}

    void SetUp() override {
        rig.startUp();
        ASSERT_TRUE(rig.furnace.link().isOpen());
        rig.secondTimer.onTimeout = [this] {
            if (run.recording && rig.furnace.status().paused == 0)
                ++recordedSeconds;
            rig.furnace.Timer1secTimer();
            if (everySecond)
                everySecond();
        };
        rig.secondTimer.start(SecondCycle::kInterval);
    }

    void start(const ProgParam& layer) {
        rig.currentLayer = layer;
        rig.furnace.starter().sbStartPrgClick();
    }

    // Seconds pass until the console's run has ended; returns how many.
    int secondsUntilTheRunEnds(int limit) {
        for (int second = 1; second <= limit; ++second) {
            rig.runFor(seconds(1));
            if (!programRuns(run))
                return second;
        }
        return limit;
    }

    std::vector<std::string> logTexts() const {
        std::vector<std::string> texts;
        for (auto line = rig.log.lines().rbegin(); line != rig.log.lines().rend(); ++line)
            texts.push_back(line->substr(8)); // after "hh:mm:ss"
        return texts;
    }
    int linesOf(const TextPair& text) const {
        const std::vector<std::string> texts = logTexts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), rig.catalogue.str(text)));
    }

    // The zones the log lines show, oldest first, by the table of the kind.
    std::vector<int> shownZones(RunKind kind) const {
        std::vector<int> shown;
        for (const std::string& text : logTexts())
            for (std::uint8_t zone = 0; zone <= finishZone(kind); ++zone) {
                const std::optional<ZoneRow> row = zoneRow(kind, zone);
                if (!row->text.empty() &&
                    text == " -" + zoneText(row->text, rig.currentLayer, Language::Russian)) {
                    shown.push_back(row->shownAs);
                    break;
                }
            }
        return shown;
    }
    static int zoneOf(std::uint16_t sample) { return sample >> 11; }
    int samplesInZone(int zone) const {
        const std::vector<std::uint16_t>& samples = run.samples.values();
        return static_cast<int>(std::count_if(
            samples.begin(), samples.end(), [zone](std::uint16_t s) { return zoneOf(s) == zone; }));
    }
    int commandsSent(Command command) const {
        const auto codes = rig.ports.commandCodes();
        return static_cast<int>(std::count(codes.begin(), codes.end(), code(command)));
    }
    // Runs until the furnace shows `zone` of the running program.
    void runUntilZone(std::uint8_t zone, int limit = 3600) {
        for (int second = 0; second < limit && run.shownZone != zone; ++second)
            rig.runFor(seconds(1));
        ASSERT_EQ(run.shownZone, zone);
    }
    void trainer(std::string_view command) { sim::SimControl(rig.simulator).execute(command); }

    test::FurnaceSimRig rig;
    RunState& run = rig.furnace.run();
    int recordedSeconds = 0;
    std::function<void()> everySecond;
};

TEST_F(RunScenarioTest, aFiringIsFollowedZoneByZoneRecordedEverySecondAndSavedAtItsEnd) {
    start(test::shortFiring());
    ASSERT_TRUE(programRuns(run));
    EXPECT_TRUE(run.controlsLocked);

    const int spent = secondsUntilTheRunEnds(3600);

    ASSERT_LT(spent, 3600);
    const std::vector<int> shown = shownZones(RunKind::Firing);
    // Each zone of the run shown once, in order, from preparing to the end, and nothing after.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 2);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(std::adjacent_find(shown.begin(), shown.end()), shown.end());
    EXPECT_EQ(shown.back(), 19);
    for (int hold : {3, 6, 9, 12, 15, 18})
        EXPECT_NE(std::find(shown.begin(), shown.end(), hold), shown.end()) << hold;
    EXPECT_EQ(linesOf(texts::supervision::kProgramFinished), 1);

    // The curve starts in zone 3, has a sample for every second it was recorded and one of the
    // last zone at its end; it is saved once.
    const std::vector<std::uint16_t>& samples = run.samples.values();
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(zoneOf(samples.front()), 3);
    EXPECT_EQ(static_cast<int>(samples.size()), recordedSeconds);
    EXPECT_EQ(zoneOf(samples.back()), 19);
    EXPECT_EQ(samplesInZone(19), 1);
    ASSERT_EQ(rig.console.saved.size(), 1u);
    EXPECT_EQ(rig.console.saved.front().samples, samples);
    EXPECT_GT(rig.console.repaints, 0);
    // Each slot after the first recorded zone is its zones' seconds less the plan.
    EXPECT_EQ(run.zoneDelta[6], samplesInZone(13) + samplesInZone(14) + 1 - 60);
    EXPECT_EQ(run.zoneDelta[8], samplesInZone(18) + 1 - 60);
    // The remaining time is asked for each second of the run.
    EXPECT_GE(commandsSent(Command::ReadRemainingTime), spent - 2);
    EXPECT_FALSE(run.controlsLocked);
}

// A furnace with a press.
class PressingScenarioTest : public RunScenarioTest {
protected:
    PressingScenarioTest()
        : RunScenarioTest(24) {}
};

TEST_F(PressingScenarioTest, aPressingRunGivesTheFlaskNoticeAndEndsOnce) {
    rig.dialogs.rule = test::BoxRule::Yes;

    start(test::shortPressing());
    ASSERT_TRUE(run.has(PressingRun));
    const int spent = secondsUntilTheRunEnds(3600);

    ASSERT_LT(spent, 3600);
    const std::vector<int> shown = shownZones(RunKind::Pressing);
    EXPECT_EQ(shown, (std::vector<int>{6, 7, 8, 9, 11, 12}));
    const auto flask = std::count_if(
        rig.dialogs.shown.begin(), rig.dialogs.shown.end(),
        [](const DialogMessage& box) { return box.text.find("опок") != std::string::npos; });
    EXPECT_EQ(flask, 1);
    EXPECT_EQ(zoneOf(run.samples.values().front()), 7);
    EXPECT_EQ(rig.console.saved.size(), 1u);
    EXPECT_EQ(linesOf(texts::supervision::kProgramFinished), 1);
}

TEST_F(RunScenarioTest, aPauseFreezesTheZoneClockAndTheCurve) {
    start(test::shortFiring());
    runUntilZone(6);
    rig.runFor(seconds(10));
    const std::uint16_t before = run.zoneSeconds;
    const std::size_t samplesBefore = run.samples.values().size();

    trainer("panel-pause");
    rig.runFor(seconds(60));
    ASSERT_NE(rig.furnace.status().paused, 0);
    EXPECT_LE(run.zoneSeconds, before + 2);
    EXPECT_LE(run.samples.values().size(), samplesBefore + 2);
    trainer("panel-pause");

    ASSERT_LT(secondsUntilTheRunEnds(3600), 3600);
    EXPECT_EQ(static_cast<int>(run.samples.values().size()), recordedSeconds);
    // The hold was paused for a minute, not overrun by it.
    EXPECT_LT(run.zoneDelta[0] + run.zoneDelta[2], 10);
}

TEST_F(RunScenarioTest, aCyclicFiringRunsItsCountWithOneFinish) {
    rig.report.ask = true;
    run.cyclicTicked = true;
    rig.console.cycleAnswer = "3";

    start(test::shortFiring());
    ASSERT_LT(secondsUntilTheRunEnds(3 * 3600), 3 * 3600);

    std::vector<std::string> counts;
    const std::string cycles = rig.catalogue.str(texts::runcontrol::kCycles);
    for (const std::string& text : logTexts())
        if (text.starts_with(cycles))
            counts.push_back(text.substr(cycles.size()));
    EXPECT_EQ(counts, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(rig.console.cycleQuestions, 1);
    EXPECT_EQ(rig.console.saved.size(), 3u);
    EXPECT_EQ(linesOf(texts::supervision::kProgramFinished), 1);
    EXPECT_EQ(rig.dialogs.shown.size(), 1u); // the report question, once
    EXPECT_FALSE(run.has(CyclicRun));
}

TEST_F(RunScenarioTest, theFinishAsksNothingWhenTheUserSwitchedTheQuestionOff) {
    rig.report.ask = false;
    rig.dialogs.rule = test::BoxRule::Fail;
    rig.dialogs.onUnexpected = [](const DialogMessage& box) {
        ADD_FAILURE() << box.text;
    };

    start(test::shortFiring());
    ASSERT_LT(secondsUntilTheRunEnds(3600), 3600);
    // The furnace shows the finish for a while; the console reacts once.
    rig.runFor(seconds(40));

    EXPECT_EQ(linesOf(texts::supervision::kProgramFinished), 1);
    EXPECT_EQ(rig.report.prints, 0);
    EXPECT_FALSE(programRuns(run));
}

// The vacuum system's faults as the furnace reports them mid-run: a low level asked about and
// answered Yes aborts; a system fault at full vacuum is only a notice.
TEST_F(RunScenarioTest, aLowVacuumQuestionAnsweredYesAbortsTheRun) {
    rig.dialogs.rule = test::BoxRule::Yes;
    start(test::shortFiring());
    runUntilZone(6);

    trainer("low-vacuum on");
    rig.runFor(seconds(3));

    EXPECT_FALSE(programRuns(run));
    ASSERT_EQ(rig.dialogs.shown.size(), 1u);
    EXPECT_EQ(rig.dialogs.shown[0].text, "Низкий уровень разрежения!\nПрервать программу?");
    EXPECT_EQ(linesOf(texts::run::kAbortProgram), 1);
    EXPECT_GE(commandsSent(Command::StopMode), 1);
}

TEST_F(RunScenarioTest, aVacuumFaultAtFullVacuumIsANoticeAndTheRunGoesOn) {
    rig.dialogs.rule = test::BoxRule::Fail;
    rig.dialogs.onUnexpected = [](const DialogMessage& box) {
        EXPECT_EQ(box.text, "Низкий вакуум!\nВключен режим \"MAX\"");
        EXPECT_EQ(box.buttons, DialogButtons::Ok);
    };
    ProgParam layer = test::shortFiring();
    layer.values[18] = 450; // vacuum from the pre-drying temperature on, into the cooling
    start(layer);
    runUntilZone(10);
    for (int second = 0; second < 120 && rig.furnace.status().vacuum <= 89; ++second)
        rig.runFor(seconds(1));
    ASSERT_GT(rig.furnace.status().vacuum, 89);

    trainer("vacuum-fault on");
    rig.runFor(seconds(30));

    EXPECT_TRUE(programRuns(run));
    EXPECT_TRUE(run.alarmShown);
    EXPECT_EQ(rig.dialogs.shown.size(), 1u); // once in the run
}

TEST_F(RunScenarioTest, anErrorOfTheFurnaceEndsTheRun) {
    rig.dialogs.rule = test::BoxRule::Yes;
    start(test::shortFiring());
    runUntilZone(6);

    rig.simulator.raiseError(26);
    rig.runFor(seconds(5));

    EXPECT_FALSE(programRuns(run));
    EXPECT_FALSE(run.controlsLocked);
    EXPECT_TRUE(rig.console.saved.empty());
}

TEST_F(RunScenarioTest, aCableOutMidRunIsPickedUpWithAContinuousCurve) {
    start(test::shortFiring());
    runUntilZone(9);

    rig.simulator.unplug(seconds(40));
    ASSERT_LT(secondsUntilTheRunEnds(3600), 3600);

    const std::vector<int> shown = shownZones(RunKind::Firing);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(std::adjacent_find(shown.begin(), shown.end()), shown.end());
    EXPECT_EQ(shown.back(), 19);
    EXPECT_EQ(linesOf(texts::runcontrol::kLinkRestored), 1);
    EXPECT_EQ(linesOf(texts::supervision::kProgramFinished), 1);
    // A sample for every second, the lost ones holding the last values seen.
    EXPECT_EQ(static_cast<int>(run.samples.values().size()), recordedSeconds);
    EXPECT_EQ(rig.console.saved.size(), 1u);
}

TEST_F(RunScenarioTest, aRunThatEndsWhileTheCableIsOutEndsOnceWhenItComesBack) {
    start(test::shortFiring());
    runUntilZone(16);

    // Out until the furnace has finished and gone back to idle.
    rig.simulator.unplug(seconds(400));
    ASSERT_LT(secondsUntilTheRunEnds(3600), 3600);
    rig.runFor(seconds(30));

    EXPECT_EQ(linesOf(texts::runcontrol::kFurnaceEnded), 1);
    EXPECT_EQ(linesOf(texts::runcontrol::kLinkRestored), 0);
    EXPECT_EQ(shownZones(RunKind::Firing).back(), 16);
    ASSERT_EQ(rig.console.saved.size(), 1u);
    EXPECT_FALSE(run.recording);
    EXPECT_FALSE(run.controlsLocked);
    EXPECT_EQ(run.zoneText,
              zoneText(zoneRow(RunKind::Firing, 19)->text, rig.currentLayer, Language::Russian));
}

// The link comes back to another furnace: the run was on the first one, so it ends on the
// console's side.
TEST_F(RunScenarioTest, anotherFurnaceAnsweringAfterALostLinkEndsTheRunOnTheConsolesSide) {
    start(test::shortFiring());
    runUntilZone(6);
    sim::SimulatorConfig config = test::unpacedSimulator(23);
    config.identity.serialNumber = 999001;
    test::SimulatedFurnace other(config);
    rig.ports.serialPorts.emplace_back("COM2", &other);
    rig.livingFurnaces.push_back(&other);

    rig.ports.pull();
    rig.runFor(seconds(60));

    ASSERT_EQ(rig.furnace.status().serialNumber, 999001u);
    EXPECT_FALSE(programRuns(run));
    EXPECT_FALSE(run.controlsLocked);
    EXPECT_EQ(linesOf(texts::runcontrol::kOtherFurnace), 1);
}

} // namespace
} // namespace krn
