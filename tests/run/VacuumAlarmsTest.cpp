/*
 * Checks VacuumAlarms::check during a firing. From the polled state bits and vacuum it picks a
 * notice box or a question box, logs the box text and marks the run so the box is raised once. On
 * the answer it aborts the program or resumes a paused one. The Supervised fixture supplies the
 * link, run, dialogs, log and a fake furnace on a port, and settle lets the commands sent reach
 * the fake so they can be compared as pairs of command and first payload byte.
 */
#include "run/VacuumAlarms.h"

#include "support/SupervisionFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace krn {
namespace {

using Sent = std::vector<std::pair<int, int>>; // command, first payload byte (-1: none)

constexpr std::uint8_t kFault = FurnaceStatus::kVacuumFaultBit;
constexpr std::uint8_t kLow = FurnaceStatus::kLowVacuumBit;
constexpr std::uint8_t kPumpOn = 0x08;

// A firing runs on the furnace behind COM1 (or with no link open), in the state the test sets;
// no poll comes until a test lets time pass.
class VacuumAlarmsTest : public test::Supervised {
protected:
    // Writes the same bits and vacuum to the fake controller and to the link's polled status, so a
    // later poll reports what the test set; the log is cleared so that only alarm lines remain.
    void firingWith(std::uint8_t stateBits, std::uint8_t vacuum, bool paused) {
        controller.stateBits = stateBits;
        controller.vacuum = vacuum;
        FurnaceStatus& status = link.status();
        status.stateBits = stateBits;
        status.vacuum = vacuum;
        status.paused = paused ? 1 : 0;
        run.set(FiringRun);
        operation.set(ServiceOp::Program);
        log.clear();
    }

    test::FakeFurnace controller;
    VacuumAlarms alarms{{link, run, runControl, dialogs, log, catalogue, &linkPump}};
};

// The boxes an alarm may raise.
enum class Box { None, Notice, SystemQuestion, LowLevelQuestion };

std::string boxText(Box box) {
    switch (box) {
    case Box::None:
        return "";
    case Box::Notice:
        return "Низкий вакуум!\nВключен режим \"MAX\"";
    case Box::SystemQuestion:
        return "Неисправна вакуум-система!\nПрервать программу?";
    case Box::LowLevelQuestion:
        return "Низкий уровень разрежения!\nПрервать программу?";
    }
    return "";
}

// One row of the table below: the polled state, the answer the box gets, which box must show,
// whether the run ends and what the furnace must receive.
struct AlarmCase {
    const char* name;
    std::uint8_t stateBits;
    std::uint8_t vacuum;
    bool paused;
    DialogAnswer answer;
    Box box;
    bool aborted;
    Sent sent;
};

class VacuumAlarmCaseTest : public VacuumAlarmsTest,
                            public ::testing::WithParamInterface<AlarmCase> {};

TEST_P(VacuumAlarmCaseTest, anAlarmIsShownLoggedAndAnsweredAsItsBitAndTheVacuumSay) {
    const AlarmCase& c = GetParam();
    startWithFurnaceOnCom(controller);
    pump();
    firingWith(c.stateBits, c.vacuum, c.paused);
    dialogs.answers = {c.answer};
    bool markedBeforeTheBox = false;
    // Reads the run's mark from inside the open box, which shows it is set before the box appears,
    // so ticks during the box cannot raise it again.
    dialogs.whileOpen = [&](const DialogMessage&) {
        markedBeforeTheBox = run.alarmShown;
    };
    // Only commands received after setup are compared.
    const std::size_t before = controller.received.size();

    alarms.check();
    // Lets the commands queued by the answer reach the fake furnace.
    settle();

    EXPECT_EQ(run.alarmShown, c.box != Box::None);
    EXPECT_EQ(run.has(FiringRun), !c.aborted);
    EXPECT_EQ(controller.receivedSince(before), c.sent);
    if (c.box == Box::None) {
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_TRUE(log.lines().empty());
        return;
    }
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const DialogMessage& box = dialogs.shown[0];
    EXPECT_EQ(box.caption, "Внимание");
    EXPECT_EQ(box.text, boxText(c.box));
    EXPECT_EQ(box.icon, DialogIcon::Warning);
    if (c.box == Box::Notice) {
        EXPECT_EQ(box.buttons, DialogButtons::Ok);
    } else {
        EXPECT_EQ(box.buttons, DialogButtons::YesNo);
        EXPECT_EQ(box.defaultAnswer, DialogAnswer::No);
    }
    EXPECT_TRUE(markedBeforeTheBox);
    std::vector<std::string> lines{" " + boxText(c.box)};
    if (c.aborted)
        lines.emplace_back(" Прерывание программы.");
    EXPECT_EQ(logTexts(), lines);
}

constexpr DialogAnswer kYes = DialogAnswer::Yes;
constexpr DialogAnswer kNo = DialogAnswer::No;
constexpr DialogAnswer kOk = DialogAnswer::Ok;
const Sent kStop{{2, -1}};
const Sent kResume{{17, 3}};

// With the fault bit, a vacuum of 90 gives the notice and 89 gives the question, so the switch
// lies between them. The low-level bit asks whatever the vacuum, and with both bits set the
// fault's question wins. Yes sends kStop and logs the abort line; No on a paused low level sends
// kResume, while No on a fault sends nothing.
INSTANTIATE_TEST_SUITE_P(
    Alarms, VacuumAlarmCaseTest,
    ::testing::Values(
        AlarmCase{"faultInMaxModeIsANotice", kFault, 90, true, kOk, Box::Notice, false, {}},
        AlarmCase{"faultBelowMaxModeAbortsOnYes", kFault, 89, false, kYes, Box::SystemQuestion,
                  true, kStop},
        AlarmCase{"faultDeclinedWhilePausedDoesNotResume",
                  kFault,
                  89,
                  true,
                  kNo,
                  Box::SystemQuestion,
                  false,
                  {}},
        AlarmCase{"lowLevelAbortsOnYes", kLow, 50, true, kYes, Box::LowLevelQuestion, true, kStop},
        AlarmCase{"lowLevelDeclinedWhilePausedResumes", kLow, 50, true, kNo, Box::LowLevelQuestion,
                  false, kResume},
        AlarmCase{"lowLevelDeclinedWhileRunningSendsNothing",
                  kLow,
                  50,
                  false,
                  kNo,
                  Box::LowLevelQuestion,
                  false,
                  {}},
        AlarmCase{"lowLevelAsksWhateverTheVacuum", kLow, 90, true, kNo, Box::LowLevelQuestion,
                  false, kResume},
        AlarmCase{"theFaultOutranksTheLowLevel",
                  kFault | kLow,
                  50,
                  true,
                  kNo,
                  Box::SystemQuestion,
                  false,
                  {}},
        AlarmCase{"noAlarmBitNoAlarm", kPumpOn, 50, true, kYes, Box::None, false, {}}),
    [](const ::testing::TestParamInfo<AlarmCase>& param) { return std::string(param.param.name); });

TEST_F(VacuumAlarmsTest, theAlarmsAndTheAbortLineInEnglish) {
    struct EnglishCase {
        std::uint8_t stateBits;
        std::uint8_t vacuum;
        std::string text;
    };
    const EnglishCase cases[] = {
        {kFault, 95, "Low Vacuum Level!\nChange to \"MAX\" mode"},
        {kFault, 10, "Vacuum System Defective!\nAbort program?"},
        {kLow, 10, "Low Vacuum Level!\nAbort program?"},
    };
    catalogue.setLanguageIndex(Language::English);
    // Every box is answered Yes, so both questions abort and the log's last line is the English
    // abort text.
    dialogs.rule = test::BoxRule::Yes;
    for (const EnglishCase& c : cases) {
        SCOPED_TRACE(c.text);
        dialogs.shown.clear();
        // The mark is cleared for each case so that each one raises its own box.
        run.alarmShown = false;
        firingWith(c.stateBits, c.vacuum, false);
        alarms.check();
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].caption, "Attention");
        EXPECT_EQ(dialogs.shown[0].text, c.text);
        ASSERT_FALSE(logTexts().empty());
        EXPECT_EQ(logTexts()[0], " " + c.text);
    }
    EXPECT_EQ(logTexts().back(), " Abort the program.");
}

TEST_F(VacuumAlarmsTest, anAlarmIsShownOncePerRunThoughTicksGoOnWhileItsBoxIsOpen) {
    startWithFurnaceOnCom(controller);
    pump();
    firingWith(kLow, 50, false);
    dialogs.rule = test::BoxRule::No;
    // The nested ticks and the check inside the open box must not raise a second box, although the
    // furnace still reports the low level.
    dialogs.whileOpen = [&](const DialogMessage&) {
        ticks(2); // the furnace still reports the low level
        alarms.check();
    };

    alarms.check();
    alarms.check();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    ASSERT_TRUE(link.status().lowVacuum());

    // the next run may alarm again
    runControl.PrepareStartProg();
    // PrepareStartProg clears the run's mark, so the same low level raises a second box.
    alarms.check();
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

// With no link open, declining while paused must leave no Pause request queued.
TEST_F(VacuumAlarmsTest, aDeclinedLowLevelWithNoLinkOpenLeavesNoResumeWaiting) {
    ASSERT_FALSE(link.isOpen());
    firingWith(kLow, 50, true);
    dialogs.rule = test::BoxRule::No;

    alarms.check();

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_FALSE(link.isPending(Request::Pause));
}

} // namespace
} // namespace krn
