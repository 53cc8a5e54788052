/*
 * Checks how the console reacts to furnace modes that the fake furnace reports through the status
 * polls. An error mode shows one stop box and ends the run, and the finish ends the run once and
 * may ask about the report. A night mode shows two boxes with a looped sound between them,
 * stand-by is shown and logged until it ends, and a program started on the furnace panel is
 * adopted into the console. Dialogs are faked: whileOpen runs while a box is shown, so ticks
 * inside it show what the console does while it waits for the operator.
 */
#include "support/SupervisionFixture.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

using test::Bytes;
using test::FakeFurnace;

class ModeReactionsTest : public test::Supervised {
protected:
    // The two start-up ticks and the cleared log keep start-up lines out of each test's log
    // checks.
    void SetUp() override {
        startWithFurnaceOnCom(controller);
        ticks(2);
        log.clear();
    }

    // Commands the furnace received since `mark`.
    Bytes commandsSince(std::size_t mark) const {
        // mark is taken from received.size(), so this assumes commands() lists one code per
        // received frame in the same order.
        const Bytes all = controller.commands();
        return Bytes(all.begin() + static_cast<std::ptrdiff_t>(mark), all.end());
    }
    static bool contains(const Bytes& codes, std::uint8_t code) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    }

    FakeFurnace controller;
};

TEST_F(ModeReactionsTest, errorModeShowsOneBoxHoweverOftenItRepeatsWhileTheBoxIsOpen) {
    // These values come back in the logged status line, for example T=512, P=3, status_zone=7,
    // time_zone=95 and num_error=12.
    controller.temperature = 512;
    controller.vacuum = 3;
    controller.zoneByte = 7;
    controller.zoneTime = 95;
    controller.errorNumber = 12;
    controller.mode = 26;
    bool polledWhileOpen = false;
    // While the box is open, three more ticks still poll the furnace (command 99 goes out), yet
    // the repeated error mode must not open a second box.
    dialogs.whileOpen = [&](const DialogMessage&) {
        const std::size_t before = controller.received.size();
        ticks(3); // the furnace still reports mode 26 on each of these
        polledWhileOpen = contains(commandsSince(before), 99);
    };
    ticks(2);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(polledWhileOpen);
    const DialogMessage& box = dialogs.shown[0];
    EXPECT_EQ(box.caption, "Ошибка");
    EXPECT_EQ(box.text, "#12\nСработала защита от перегрева");
    EXPECT_EQ(box.icon, DialogIcon::Stop);
    ASSERT_GE(logTexts().size(), 2u);
    EXPECT_EQ(logTexts()[0], " Ошибка #12\nСработала защита от перегрева");
    EXPECT_EQ(logTexts()[1], " КРН 2.0 СТУДИО-ПРЕСС v: 1.05 T=512°C P=3% controll_dev=3 "
                             "status_zone=7 krn_mode=0 time_zone=95 num_error=12");
    // The error also cancels the autotest window once and returns the service operation to None.
    EXPECT_EQ(windows.autotestCancelled, 1);
    EXPECT_TRUE(operation.is(ServiceOp::None));
    // the run ended on the console and the furnace was told to stop, which ends its error
    EXPECT_TRUE(controller.receivedCommand(2));
    // The stop that was sent ends the fake's error, so these ticks show no new box.
    ticks(3);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    // a new error is a new entry
    dialogs.whileOpen = nullptr;
    controller.mode = 26;
    ticks(2);
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

// questions is the number of dialogs expected and prints the number of report prints.
struct FinishCase {
    const char* name;
    bool ask;
    DialogAnswer answer;
    std::size_t questions;
    int prints;
};

class FinishTest : public ModeReactionsTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishTest, finishEndsTheRunOnceAndOffersTheReportWhenSwitchedOn) {
    const FinishCase& c = GetParam();
    // ask switches the report question on, and the single scripted answer decides whether the
    // report is printed.
    report.ask = c.ask;
    dialogs.answers = {c.answer};
    run.set(FiringRun);
    run.set(CyclicRun);
    bool soundPendingWhileAsked = false;
    // While the question is open, the end sound is already pending and the zone in the status is
    // already 0, although the fake reported zone 9.
    dialogs.whileOpen = [&](const DialogMessage&) {
        soundPendingWhileAsked = run.has(EndSoundPending) && link.status().zone == 0;
    };
    controller.zoneByte = 9;
    controller.modeOnce = 30; // the furnace reports its finish once, then idles
    const std::size_t mark = controller.received.size();
    ticks(3);
    // The finish is logged once across three ticks.
    EXPECT_EQ(logCount("Программа завершена"), 1);
    ASSERT_EQ(dialogs.shown.size(), c.questions);
    if (c.questions > 0) {
        EXPECT_EQ(dialogs.shown[0].caption, "Внимание");
        EXPECT_EQ(dialogs.shown[0].text, "Программа завершена.\n\nРаспечатать отчёт?");
        EXPECT_EQ(dialogs.shown[0].buttons, DialogButtons::YesNo);
        EXPECT_TRUE(soundPendingWhileAsked);
    }
    EXPECT_EQ(report.prints, c.prints);
    EXPECT_FALSE(run.has(EndSoundPending));
    EXPECT_FALSE(run.has(FiringRun));
    EXPECT_FALSE(run.has(CyclicRun));
    // The sound was stopped and EndSoundPending is cleared once the question is done, so nothing
    // is left to chime after the finish.
    EXPECT_GE(sound.stops, 1);
    EXPECT_TRUE(operation.is(ServiceOp::None));
    // the furnace ended the program itself: no stop goes out
    EXPECT_FALSE(contains(commandsSince(mark), 2));
}

// The question is either off, answered Yes with one print, or answered No with none.
INSTANTIATE_TEST_SUITE_P(ReportQuestion, FinishTest,
                         ::testing::Values(FinishCase{"off", false, DialogAnswer::Yes, 0, 0},
                                           FinishCase{"printed", true, DialogAnswer::Yes, 1, 1},
                                           FinishCase{"declined", true, DialogAnswer::No, 1, 0}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A finish during a temperature adjustment resets the heat button's caption exactly once.
TEST_F(ModeReactionsTest, finishAfterATemperatureAdjustmentRestoresTheHeatButton) {
    operation.set(ServiceOp::TemperatureAdjustment);
    controller.modeOnce = 30;
    ticks(3);
    EXPECT_EQ(windows.heatCaptionReset, 1);
}

TEST_F(ModeReactionsTest, nightModeShowsItsTwoBoxesAndLoopsTheSoundBetweenThem) {
    // With an end sound pending beforehand, the night mode plays tada.wav looped during its second
    // box and clears the pending flag.
    run.set(EndSoundPending);
    std::vector<bool> soundDuringBox;
    std::vector<bool> openingSentDuringBox;
    // One entry per box: the first box shows with no sound and no chamber command, the second with
    // both.
    dialogs.whileOpen = [&](const DialogMessage&) {
        settle(); // the replies keep coming in while a box is open
        soundDuringBox.push_back(sound.playing);
        openingSentDuringBox.push_back(controller.receivedCommand(10));
        EXPECT_TRUE(operation.is(ServiceOp::NightMode));
    };
    controller.modeOnce = 36;
    const std::size_t mark = controller.received.size();
    ticks(3);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].caption, "Спящий режим");
    EXPECT_EQ(dialogs.shown[0].text,
              "Печь находится в Спящем режиме.\nДля выхода нажмите кнопку OK.");
    EXPECT_EQ(dialogs.shown[1].caption, "Спящий режим");
    EXPECT_EQ(dialogs.shown[1].text, "Снимите работу!");
    EXPECT_EQ(dialogs.shown[1].icon, DialogIcon::Information);
    EXPECT_EQ(soundDuringBox, (std::vector<bool>{false, true}));
    // the chamber opens while the operator is asked to take the work off
    EXPECT_EQ(openingSentDuringBox, (std::vector<bool>{false, true}));
    ASSERT_EQ(sound.played.size(), 1u);
    EXPECT_EQ(sound.played[0].first, "tada.wav");
    EXPECT_TRUE(sound.played[0].second); // looped
    EXPECT_FALSE(sound.playing);
    EXPECT_FALSE(run.has(EndSoundPending));
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"Спящий режим", "Спящий режим прерван.",
                                                    "Снимите работу!"}));
    // the chamber was opened and the furnace stopped
    const Bytes sent = commandsSince(mark);
    // The first chamber command after the mark carries 2, the same payload the open button sends.
    const auto open =
        std::find_if(controller.received.begin() + static_cast<std::ptrdiff_t>(mark),
                     controller.received.end(), [](const LinkFrame& f) { return f.command == 10; });
    ASSERT_NE(open, controller.received.end());
    EXPECT_EQ(open->data[0], 2);
    EXPECT_TRUE(contains(sent, 2));
    EXPECT_TRUE(operation.is(ServiceOp::None));
}

TEST_F(ModeReactionsTest, standByIsShownUntilItEnds) {
    // The fake keeps reporting this mode, so standbyShown stays set over the ticks and the
    // stand-by line is logged once.
    controller.mode = 34;
    ticks(3);
    EXPECT_TRUE(run.standbyShown);
    EXPECT_EQ(logCount("КРН 2.0 СТУДИО-ПРЕСС v: 1.05 - Ночной режим"), 1);
    controller.mode = 0;
    ticks(3);
    EXPECT_FALSE(run.standbyShown);
    EXPECT_EQ(logCount("КРН 2.0 СТУДИО-ПРЕСС v: 1.05 - Ночной режим прерван."), 1);
    EXPECT_EQ(logCount("КРН 2.0 СТУДИО-ПРЕСС v: 1.05 - Ночной режим"), 1);
    EXPECT_TRUE(operation.is(ServiceOp::None));
}

// Stand-by armed during a run: the furnace ends the program and goes to stand-by, seen through
// its finish (the report question left open meanwhile) or straight from the program. The end is
// logged once and stand-by once, never taken back while the furnace stays in it.
struct StandByAfterRunCase {
    const char* name;
    bool finishSeen;
    // endLine must be logged once and otherEndLine never: going through the finish logs the
    // console's end line, and going straight to stand-by logs the furnace's own line.
    const char* endLine;
    const char* otherEndLine;
};

class StandByAfterRunTest : public ModeReactionsTest,
                            public ::testing::WithParamInterface<StandByAfterRunCase> {};

TEST_P(StandByAfterRunTest, theEndAndStandByAreLoggedOnceAndTheGreyStays) {
    const StandByAfterRunCase& c = GetParam();
    report.ask = true;
    run.set(FiringRun);
    run.startedHere = true;
    // The program mode is reported for two ticks first, so the run is seen as going on.
    controller.mode = 32;
    ticks(2);
    bool greyWhileAsked = false;
    // Reached only when the finish opens the report question; the fake then moves to stand-by and
    // six ticks pass with the box still open.
    dialogs.whileOpen = [&](const DialogMessage&) {
        controller.mode = 34;
        ticks(6);
        greyWhileAsked = run.standbyShown;
    };
    controller.mode = c.finishSeen ? 30 : 34;
    ticks(8);
    EXPECT_EQ(logCount(c.endLine), 1);
    EXPECT_EQ(logCount(c.otherEndLine), 0);
    EXPECT_EQ(greyWhileAsked, c.finishSeen);
    EXPECT_EQ(logCount("КРН 2.0 СТУДИО-ПРЕСС v: 1.05 - Ночной режим"), 1);
    EXPECT_EQ(logCount("КРН 2.0 СТУДИО-ПРЕСС v: 1.05 - Ночной режим прерван."), 0);
    EXPECT_TRUE(run.standbyShown);
    // The run is over, but the operation stays StandbyMode instead of returning to None as after a
    // plain finish.
    EXPECT_FALSE(programRuns(run));
    EXPECT_TRUE(operation.is(ServiceOp::StandbyMode));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, StandByAfterRunTest,
    ::testing::Values(StandByAfterRunCase{"throughFinish", true, "Программа завершена",
                                          " Печь завершила программу."},
                      StandByAfterRunCase{"straightFromTheProgram", false,
                                          " Печь завершила программу.", "Программа завершена"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ModeReactionsTest, leavingStandByStraightIntoAnErrorStillEndsIt) {
    controller.mode = 34;
    ticks(3);
    controller.errorNumber = 4;
    // Going from stand-by straight into an error still clears standbyShown and shows a single box.
    controller.mode = 26;
    ticks(3);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_FALSE(run.standbyShown);
}

// The adopted panel program shows the console once, becomes a firing run under the Program
// operation with locked controls, logs the launch line and copies zone 2 into the status.
TEST_F(ModeReactionsTest, aProgramStartedOnThePanelIsAdoptedOnce) {
    controller.mode = 32;
    controller.zoneByte = 2;
    ticks(3);
    EXPECT_EQ(windows.consoleShown, 1);
    EXPECT_TRUE(run.has(FiringRun));
    EXPECT_FALSE(run.has(PressingRun));
    EXPECT_TRUE(operation.is(ServiceOp::Program));
    EXPECT_TRUE(run.controlsLocked);
    EXPECT_EQ(logCount(" Запуск программы."), 1);
    EXPECT_EQ(link.status().zone, 2);

    // it ends; a second program from the panel is not followed any more
    controller.modeOnce = 30;
    controller.mode = 0;
    ticks(3);
    controller.mode = 32;
    ticks(3);
    EXPECT_EQ(windows.consoleShown, 1);
    EXPECT_FALSE(run.has(FiringRun));
    EXPECT_EQ(logCount(" Запуск программы."), 1);
}

TEST_F(ModeReactionsTest, aPanelProgramIsNotAdoptedAfterTheConsolePreparedOneOrWithoutAUser) {
    // Preparing a start and then aborting it leaves the start marked as the console's own, so the
    // panel program that follows is not adopted.
    runControl.PrepareStartProg();
    runControl.AbortProgramm();
    pump(); // the stop goes out before the panel starts its program
    controller.mode = 32;
    ticks(3);
    EXPECT_EQ(windows.consoleShown, 0);
    EXPECT_TRUE(operation.is(ServiceOp::None));

    // With startedHere cleared, adoption still waits for a logged-in user and happens on the first
    // tick after login.
    run.startedHere = false;
    windows.loggedIn = false;
    ticks(3);
    EXPECT_EQ(windows.consoleShown, 0);
    windows.loggedIn = true;
    ticks(1);
    EXPECT_EQ(windows.consoleShown, 1);
}

TEST_F(ModeReactionsTest, aPressingRunAsksForTheFlaskOnceAtThePressingZone) {
    // With the pressing layer on, the panel program is taken as a pressing run; zone 3 raises no
    // notice.
    windows.pressingLayer = true;
    controller.mode = 32;
    controller.zoneByte = 3;
    ticks(3);
    ASSERT_TRUE(run.has(PressingRun));
    EXPECT_TRUE(dialogs.shown.empty());
    controller.zoneByte = 5;
    std::size_t mark = 0;
    // mark records the frames received until the notice closes, which splits the commands into
    // before and after.
    dialogs.whileOpen = [&](const DialogMessage&) {
        ticks(2); // the furnace stays in zone 5 while the notice is open
        mark = controller.received.size();
    };
    ticks(3);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Внимание");
    EXPECT_EQ(dialogs.shown[0].text, "Установите опоку");
    EXPECT_EQ(logCount("Установите опоку"), 1);
    // the furnace goes on pressing once the notice is closed
    const Bytes all = controller.commands();
    // Command 73 is absent while the notice is open and present once it closes.
    EXPECT_FALSE(contains(Bytes(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(mark)), 73));
    EXPECT_TRUE(contains(commandsSince(mark), 73));
    // The notice shows once per run, although the furnace stays in zone 5.
    ticks(3);
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(ModeReactionsTest, theFlaskNoticeInEnglishKeepsItsOwnSpelling) {
    catalogue.setLanguageIndex(Language::English);
    windows.pressingLayer = true;
    controller.mode = 32;
    controller.zoneByte = 5;
    ticks(4);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // In English the caption is Attention, and the text is compared byte for byte as written.
    EXPECT_EQ(dialogs.shown[0].text, "Install the \xd0\xbepok");
    EXPECT_EQ(dialogs.shown[0].caption, "Attention");
}

} // namespace
} // namespace krn
