/*
 * Tests RunControl's abort and start preparation against the supervision fixture. An abort clears
 * every run flag except EndSoundPending, unlocks the controls, unticks the cyclic boxes and
 * returns the operation to None. It also queues a stop and keeps the operator's queued actions
 * while dropping pending reads, so the furnace then hears only the stop and those actions. A start
 * resets the shown zone, the samples and the notices, locks the controls, marks the start as the
 * console's own and logs the launch line in the current language.
 */
#include "support/SupervisionFixture.h"

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>

namespace krn {
namespace {

using test::Bytes;
using RunControlTest = test::Supervised;

TEST_F(RunControlTest, abortEndsTheRunKeepsTheOperatorsActionsAndStops) {
    // Operator actions queued before the abort that must still be pending after it.
    const Request actions[] = {Request::OpenChamber, Request::Heater,          Request::Pump,
                               Request::LayerRecord, Request::WriteParameters, Request::SetClock};
    for (Request r : actions)
        link.raise(r);
    run.set(FiringRun);
    run.set(CyclicRun);
    run.set(EndSoundPending);
    run.recording = true;
    run.controlsLocked = true;
    run.uploadSecondsLeft = 600;
    run.cyclicTicked = true;
    operation.set(ServiceOp::Program);
    // The status mode is set to Program so that the abort can be seen switching it to Support.
    link.status().mode = FurnaceMode::Program;

    runControl.AbortProgramm();

    for (Request r : actions)
        EXPECT_TRUE(link.isPending(r)) << static_cast<int>(r);
    EXPECT_TRUE(link.isPending(Request::Stop));
    EXPECT_EQ(run.runFlags, EndSoundPending); // the end sound is not the run's
    EXPECT_FALSE(run.recording);
    EXPECT_FALSE(run.controlsLocked);
    EXPECT_EQ(run.uploadSecondsLeft, 0u);
    EXPECT_FALSE(run.cyclicTicked); // both consoles' cyclic boxes come back unticked
    EXPECT_TRUE(operation.is(ServiceOp::None));
    EXPECT_EQ(link.status().mode, FurnaceMode::Support);
    // An abort writes nothing to the log.
    EXPECT_TRUE(log.lines().empty());
}

// A run aborted while the furnace answers on COM1.
class RunControlOnLineTest : public test::Supervised {
protected:
    void SetUp() override { startWithFurnaceOnCom(controller); }

    // The codes of the commands the furnace hears while the link sends everything pending,
    // in increasing order.
    Bytes heardWhilePendingIsSent() {
        // Sorting makes the comparison independent of the order in which the link sends.
        const std::size_t mark = controller.received.size();
        pump();
        const Bytes all = controller.commands();
        Bytes heard(all.begin() + static_cast<std::ptrdiff_t>(mark), all.end());
        std::sort(heard.begin(), heard.end());
        return heard;
    }

    test::FakeFurnace controller;
};

TEST_F(RunControlOnLineTest, afterAnAbortTheFurnaceHearsTheStopAndTheOperatorsActionsButNoRead) {
    // What a tick, the office window and a service procedure leave pending.
    const Request pendingReads[] = {
        Request::Status,
        Request::Clock,
        Request::ZoneTime,
        Request::Mode,
        Request::Identify,
        Request::ReadParameters,
        Request::Adc,
        Request::Ambient,
        Request::ReadEconomy,
        Request::ReadSupportTemperature,
        Request::RemainingTime,
        Request::VacuumCalibrationProgress,
        Request::DriveCalibrationProgress,
        Request::AutotestProgress,
        Request::ReperProgress,
        Request::ProcedureProgress,
    };
    for (Request r : pendingReads)
        link.raise(r);
    // (a chamber move is left out: it asks for a status read of its own)
    for (Request r : {Request::Heater, Request::Pump, Request::WriteParameters, Request::SetClock})
        link.raise(r);
    run.set(FiringRun);

    runControl.AbortProgramm();

    // stop 2, heater 11, pump 12, clock setting 16, parameter block 52
    EXPECT_EQ(heardWhilePendingIsSent(), (Bytes{2, 11, 12, 16, 52}));
}

TEST_F(RunControlTest, everyStartBeginsWithFreshCountersAndALogLine) {
    run.set(EndSoundPending);
    run.shownZone = 7;
    // All 900 samples appended here must be discarded by the start.
    for (int second = 0; second < 900; ++second)
        run.samples.append(7, 850, 12);
    run.alarmShown = true;
    run.flaskNoticeShown = true;
    link.status().zone = 7;

    runControl.PrepareStartProg();

    EXPECT_FALSE(run.has(EndSoundPending));
    EXPECT_TRUE(run.controlsLocked);
    EXPECT_EQ(run.shownZone, 0);
    EXPECT_EQ(run.samples.count(), 0);
    EXPECT_FALSE(run.alarmShown);
    EXPECT_FALSE(run.flaskNoticeShown);
    EXPECT_TRUE(run.startedHere);
    // The zone in the status is reset along with the shown zone.
    EXPECT_EQ(link.status().zone, 0);
    EXPECT_EQ(logTexts(), std::vector<std::string>{" Запуск программы."});
    // The launch line follows the catalogue's language at the time of each call.
    catalogue.setLanguageIndex(Language::English);
    runControl.PrepareStartProg();
    EXPECT_EQ(logTexts().back(), " Launch the program.");
}

TEST(RunStateTest, runKindFollowsTheRunFlags) {
    RunState run;
    EXPECT_EQ(runKind(run), RunKind::None);
    run.set(PressingRun);
    EXPECT_EQ(runKind(run), RunKind::Pressing);
    run.clear(PressingRun);
    run.set(FiringRun);
    EXPECT_EQ(runKind(run), RunKind::Firing);
}

} // namespace
} // namespace krn
