/*
 * Exercises RunStarter's Start and Stop handling on the Supervised fixture, whose link keeps
 * requests pending so tests can inspect them. Each test puts a layer in currentLayer and clicks
 * Start through the start helper. It then checks the run flags, the pending requests, the log
 * lines and the dialogs and hints the fake console recorded. Looping tests reset between cases
 * with AbortProgramm and by withdrawing pending requests, so a case sees neither the previous run
 * nor its requests. The stale-read test puts a fake furnace on a port and drives the real link
 * pump, so a read is in flight when Start is clicked.
 */
#include "core/texts/RunControlTexts.h"
#include "support/ShortLayers.h"
#include "support/SupervisionFixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace krn {
namespace {

namespace tx = texts::runcontrol;

class RunStarterTest : public test::Supervised {
protected:
    // currentLayer is set before the click so the click starts the layer the test chose.
    void start(const ProgParam& layer) {
        currentLayer = layer;
        furnace.starter().sbStartPrgClick();
    }

    RunStarter& starter = furnace.starter();
};

TEST_F(RunStarterTest, aFiringStartSendsTheLayerLocksAndLogsIt) {
    // Filling the deltas with 7 lets the all-zero check below prove that Start clears the previous
    // run's deltas.
    run.zoneDelta.fill(7);
    console.names = {"Zirkon", "Dentin 1"};
    start(test::shortFiring());

    EXPECT_TRUE(link.isPending(Request::FiringProgramAndStart));
    EXPECT_TRUE(run.has(FiringRun));
    EXPECT_TRUE(run.controlsLocked);
    EXPECT_TRUE(run.startAwaited);
    EXPECT_TRUE(operation.is(ServiceOp::Program));
    EXPECT_EQ(run.zoneDelta, (std::array<std::int16_t, 9>{}));
    EXPECT_EQ(console.starts, 1);
    const std::vector<std::string> lines = logTexts();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], " Запуск программы.");
    EXPECT_EQ(lines[1], " Zirkon->Dentin 1->Обжиг 450 1 50 1 500 1 80 1 600 1 700 100 30 650 1 1 "
                        "620 1 0 0 0");

    // A second Start while it runs does nothing.
    start(test::shortFiring());
    // An unchanged log count shows the second Start neither logs nor starts again.
    EXPECT_EQ(logTexts().size(), 2u);
}

TEST_F(RunStarterTest, aPressingLayerStartsOnlyOnAFurnaceWithAPress) {
    struct Case {
        std::uint8_t model;
        bool starts;
    };
    // Models 24 and 20 are expected to accept a pressing layer, while 23 and 21 refuse it with one
    // error dialog; only link.status().modelCode changes between cases.
    for (const Case c : {Case{23, false}, Case{24, true}, Case{21, false}, Case{20, true}}) {
        SCOPED_TRACE(static_cast<int>(c.model));
        runControl.AbortProgramm();
        // Withdrawing the request makes isPending below reflect only this case's Start.
        link.withdraw(Request::PressingProgramAndStart);
        dialogs.shown.clear();
        link.status().modelCode = c.model;

        start(test::shortPressing());

        EXPECT_EQ(run.has(PressingRun), c.starts);
        EXPECT_EQ(link.isPending(Request::PressingProgramAndStart), c.starts);
        if (c.starts) {
            EXPECT_TRUE(dialogs.shown.empty());
            EXPECT_EQ(logTexts().back(), " Mass->Layer->Прессование 500 700 100 0 30 0 30 1 ");
        } else {
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown[0].caption, "Ошибка");
            EXPECT_EQ(dialogs.shown[0].text, "Данная программа предназначена\nдля КРН типа ПРЕСС!");
        }
        log.clear();
    }
}

TEST_F(RunStarterTest, aBrokenRuleAbortsSendsTheStopAndPointsAtTheField) {
    ProgParam layer = test::shortFiring();
    layer.values[4] = 400; // drying below pre-drying
    start(layer);

    EXPECT_FALSE(programRuns(run));
    EXPECT_FALSE(link.isPending(Request::FiringProgramAndStart));
    // A broken rule sends Stop in place of the start request, and the console is asked to focus
    // exactly one field.
    EXPECT_TRUE(link.isPending(Request::Stop));
    ASSERT_EQ(console.focused.size(), 1u);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Ошибка в параметре");
    EXPECT_NE(dialogs.shown[0].text.find("\n\n"), std::string::npos);
}

TEST_F(RunStarterTest, anUnstoredFieldKeepsStartFromStarting) {
    // With leaving the edited field refused, Start is expected to change nothing: no run, no start
    // request.
    console.leaveAllowed = false;
    start(test::shortFiring());
    EXPECT_FALSE(programRuns(run));
    EXPECT_FALSE(link.isPending(Request::FiringProgramAndStart));
}

TEST_F(RunStarterTest, theCyclicBoxAsksForTheCountOnce) {
    struct Case {
        std::optional<std::string> typed;
        bool starts;
        int firstCount; // the count line of the first run
    };
    const Case cases[] = {
        {"3", true, 3}, {"0", true, 1}, {"", true, 1}, {"99", true, 99}, {std::nullopt, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.value_or("Cancel"));
        runControl.AbortProgramm();
        log.clear();
        run.cyclicTicked = true;
        console.cycleAnswer = c.typed;

        start(test::shortFiring());

        EXPECT_EQ(run.has(FiringRun), c.starts);
        if (!c.starts) {
            EXPECT_TRUE(logTexts().empty());
            continue;
        }
        EXPECT_TRUE(run.has(CyclicRun));
        EXPECT_EQ(logTexts().back(), " циклов: " + std::to_string(c.firstCount));
        EXPECT_EQ(run.cyclesLeft, c.firstCount - 1);
        // The next run of the series does not ask again.
        const int asked = console.cycleQuestions;
        // Clearing FiringRun stands in for the end of one run, so startNextCycle must start the
        // next one without raising cycleQuestions.
        run.clear(FiringRun);
        starter.startNextCycle();
        EXPECT_EQ(console.cycleQuestions, asked);
        EXPECT_TRUE(run.has(FiringRun));
    }
}

TEST_F(RunStarterTest, aLongVacuumHoldWithTheEconomySettingGetsTheHint) {
    struct Case {
        bool pressing;
        unsigned seconds;
        std::uint8_t economy;
        bool hint;
    };
    // The limit sits between 1200 and 1201 seconds. Above it the hint comes with economy 96, but
    // not with 0 for firing or 95 for pressing.
    const Case cases[] = {
        {false, 1200, 96, false}, {false, 1201, 96, true}, {false, 1201, 0, false},
        {true, 1200, 96, false},  {true, 1201, 96, true},  {true, 1201, 95, false},
    };
    // Model 24 accepts the pressing cases; the firing cases are asserted to start on it too.
    link.status().modelCode = 24;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pressing) + " " + std::to_string(c.seconds));
        runControl.AbortProgramm();
        console.hints.clear();
        link.status().economySetting = c.economy;
        ProgParam layer = c.pressing ? test::shortPressing() : test::shortFiring();
        if (c.pressing) {
            // Q3·60 + Q4 + Q5·60 + Q6.
            layer.values[3] = 0;
            // Q3·60 + Q4 + Q5·60 + Q6 = 0 + (seconds − 60) + 60 + 0 = seconds, e.g. 1141 + 60 =
            // 1201.
            layer.values[4] = static_cast<std::uint16_t>(c.seconds - 60);
            layer.values[5] = 1;
            layer.values[6] = 0;
        } else {
            layer.flags = 1; // the switch-off is a time into the firing hold
            layer.values[12] = 3600;
            layer.values[19] = static_cast<std::uint16_t>(c.seconds);
        }
        start(layer);
        ASSERT_TRUE(programRuns(run));
        EXPECT_EQ(console.hints, c.hint ? std::vector<std::uint8_t>{tx::kHintPumpOff}
                                        : std::vector<std::uint8_t>{});
    }
}

// A read sent before the start command is answered as the furnace stood before it: a repeating
// firing at its last zone would see that zone again and restart twice, or take an old finish
// for the end of the new run.
struct StaleRead {
    Request read;
    // The furnace's mode when the read is answered.
    std::uint8_t mode; // the furnace's mode when the read is answered
};

class StaleReadTest : public RunStarterTest, public ::testing::WithParamInterface<StaleRead> {};

TEST_P(StaleReadTest, repliesToReadsSentBeforeTheStartAreOfTheRunBefore) {
    test::FakeFurnace controller;
    controller.mode = 32;
    // The furnace stands at zone 19 in mode 32, and two ticks let the link take that in before the
    // run starts.
    controller.zoneByte = 19;
    windows.loggedIn = false; // nothing adopts the furnace's own program
    startWithFurnaceOnCom(controller);
    ticks(2);
    ASSERT_EQ(link.status().zone, 19);

    controller.mode = GetParam().mode;
    link.raise(GetParam().read);
    linkPump.requestRaised(); // sent; its reply has not come in yet
    // The read is already sent, so its reply, still of the old state, can only arrive after Start.
    ASSERT_TRUE(link.awaitingReply());
    start(test::shortFiring());
    settle();

    // Zone 0 and a mode other than Finish show the late reply's zone 19 and old mode were not
    // applied once the start was issued.
    EXPECT_EQ(link.status().zone, 0);
    EXPECT_NE(link.status().mode, FurnaceMode::Finish);
    EXPECT_FALSE(run.startAwaited); // the start command went out after it
    ticks(1);
    // One more tick later the firing is still marked as running, not ended or restarted by the old
    // reply.
    EXPECT_TRUE(run.has(FiringRun));
}

INSTANTIATE_TEST_SUITE_P(Reads, StaleReadTest,
                         ::testing::Values(StaleRead{Request::Status, 32},
                                           StaleRead{Request::Mode, 30}));

TEST_F(RunStarterTest, stopAsksOnlyWhileSomethingRuns) {
    // Nothing runs: the stop goes out without a question.
    furnace.starter().sbStopPrgClick();
    EXPECT_TRUE(link.isPending(Request::Stop));
    EXPECT_TRUE(dialogs.shown.empty());
    link.withdraw(Request::Stop);

    start(test::shortFiring());
    log.clear();
    // Answers are used in order: the first click gets No and the run goes on, the second gets Yes.
    dialogs.answers = {DialogAnswer::No, DialogAnswer::Yes};

    starter.sbStopPrgClick();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Прервать выполнение программы?");
    EXPECT_EQ(dialogs.shown[0].defaultAnswer, DialogAnswer::No);
    EXPECT_TRUE(programRuns(run));

    starter.sbStopPrgClick();
    EXPECT_FALSE(programRuns(run));
    EXPECT_TRUE(link.isPending(Request::Stop));
    EXPECT_EQ(logTexts(), (std::vector<std::string>{" Прерывание программы."}));
    EXPECT_EQ(console.hints, std::vector<std::uint8_t>{tx::kHintProgramAborted});

    // The run ends while the question is open: a Yes finds nothing to abort.
    start(test::shortFiring());
    log.clear();
    link.withdraw(Request::Stop);
    dialogs.answers = {DialogAnswer::Yes};
    // The run ends while the question is open, so the Yes that follows must neither send Stop nor
    // log an abort.
    dialogs.whileOpen = [this](const DialogMessage&) {
        runControl.AbortProgramm();
        link.withdraw(Request::Stop);
    };
    starter.sbStopPrgClick();
    EXPECT_FALSE(link.isPending(Request::Stop));
    EXPECT_TRUE(logTexts().empty());
    dialogs.whileOpen = nullptr;

    // The furnace runs a program of its panel: Stop asks too.
    dialogs.shown.clear();
    // No console run is set, only the furnace's own mode, and Stop is still expected to ask.
    link.status().mode = FurnaceMode::Program;
    starter.sbStopPrgClick();
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

} // namespace
} // namespace krn
