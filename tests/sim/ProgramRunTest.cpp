/*
 * Tests of firing and pressing program runs over the controller protocol. A program built with
 * stepProgram is sent, then zone, mode, status bits, zone time and remaining time are read while
 * simulated time advances. In the replies checked here, mode 32 is a running program, 30 finish,
 * 34 stand-by, 26 error, 36 night and 0 idle. The zone is the index of the current step word and
 * is read from the low five bits of status byte 4. Named faults scheduled through namedFaults()
 * strike at a second counted from a program's start and stay pending across runs until they strike
 * or are cleared.
 */
#include "SimHarness.h"
#include "StepProgramBytes.h"
#include "sim/ControllerProtocol.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>

namespace krn::sim::test {
namespace {

// Status byte 3 bits: pump running and press active.
constexpr std::uint8_t kPumpBit = 0x08;
constexpr std::uint8_t kPressBit = 0x40;

// A short firing: table down, heat to 500, hold 30 s, close, heat to 600 at 120 °C/min with the
// vacuum coming on at 550, hold 20 s with the vacuum going off after 10 s, cool to 560, open.
Bytes shortFiring(std::uint16_t holdSeconds = 30) {
    // The top four bits of each step word give the step kind and the low twelve a value, so 0x4000
    // + 500 heats to 500 at the rate in the second number, 240 °C/min. The step index is the zone:
    // the hold is zone 3 and the end step zone 10.
    return stepProgram(5, 6, 550, 10,
                       {{0x1000, 0},
                        {0x2000, 0},
                        {0x4000 + 500, 240},
                        {0x5000, holdSeconds},
                        {0x3000 + 100, 0},
                        {0x4000 + 600, 120},
                        {0x5000, 20},
                        {0x7000 + 560, 0},
                        {0x1000, 0},
                        {0x2000, 0},
                        {0x8000, 0}});
}

class ProgramRun : public ::testing::Test {
protected:
    // Every fixture test starts from the config with zero support temperature.
    ProgramRun()
        : harness(configWithoutSupportHeat()) {}

    static SimulatorConfig configWithoutSupportHeat() {
        SimulatorConfig config = unpacedConfig();
        config.supportTemperature = 0;
        return config;
    }

    // The first byte of the read-mode reply is the mode.
    std::uint8_t mode() { return harness.ask(command::kReadMode).at(0); }
    Bytes status() { return harness.ask(command::kReadStatus); }
    Bytes zoneTime() { return harness.ask(command::kReadZoneTime); }

    // Waits up to `limit` for the snapshot to show the given zone; returns whether it did.
    bool runToZone(std::uint8_t zone, SimDuration limit = 30min) {
        return harness.runUntil([zone](const SimSnapshot& s) { return s.zone == zone; }, limit);
    }

    SimHarness harness;
};

TEST_F(ProgramRun, runsZoneByZoneAndReportsFinish) {
    ASSERT_EQ(harness.ask(command::kSendFiringProgramAndStart, shortFiring()), Bytes{1});
    EXPECT_EQ(mode(), 32);

    std::set<int> zonesSeen;
    std::uint8_t lastZone = 0;
    bool monotonic = true;
    // Samples once a second for up to an hour while the program runs, so zones shorter than a
    // second can go unseen.
    for (int second = 0; second < 3600 && mode() == 32; ++second) {
        const std::uint8_t zone = status().at(4) & 0x1F;
        monotonic = monotonic && zone >= lastZone;
        lastZone = zone;
        zonesSeen.insert(zone);
        harness.sim.advance(1s);
    }
    EXPECT_TRUE(monotonic);
    // Zones 0, 1 and 8 are not required because the once-a-second sampling may miss them.
    for (int zone : {2, 3, 4, 5, 6, 7, 9})
        EXPECT_TRUE(zonesSeen.contains(zone)) << "zone " << zone;
    // After the run the controller shows finish, zone 10 (the end step's index) and no remaining
    // time.
    EXPECT_EQ(mode(), 30);
    EXPECT_EQ(status().at(4) & 0x1F, 10);
    EXPECT_EQ(u16At(harness.ask(command::kReadRemainingTime), 0), 0);
}

TEST_F(ProgramRun, holdZoneReportsItsSetPointAndCountsItsTime) {
    // A 300 s hold; 100 s into it the zone time is 100 and bytes 2–3 of the zone-time reply give
    // the hold's set point.
    harness.ask(command::kSendFiringProgramAndStart, shortFiring(300));
    ASSERT_TRUE(runToZone(3));
    harness.sim.advance(100s);
    const Bytes zt = zoneTime();
    EXPECT_NEAR(u16At(zt, 0), 100, 1);
    EXPECT_EQ(u16At(zt, 2), 500);
    EXPECT_NEAR(u16At(status(), 0), 500, 2);
    const std::uint16_t remaining = u16At(harness.ask(command::kReadRemainingTime), 0);
    // The remaining time reads 4 to 10 while 200 s of hold alone remain, so it is counted in a
    // larger unit than seconds.
    EXPECT_GE(remaining, 4); // 200 s of the hold and the rest of the program
    EXPECT_LE(remaining, 10);
}

TEST_F(ProgramRun, vacuumComesOnByTemperatureAndGoesOffByHoldTime) {
    harness.ask(command::kSendFiringProgramAndStart, shortFiring());
    ASSERT_TRUE(runToZone(5));
    // The pump is still off when heating to 600 begins and only switches on once the furnace is at
    // 547 °C or above.
    EXPECT_EQ(status().at(3) & kPumpBit, 0);
    ASSERT_TRUE(harness.runUntil([](const SimSnapshot& s) { return s.pumpOn; }, 5min));
    EXPECT_GE(harness.sim.snapshot().temperature, 547.0);
    ASSERT_TRUE(runToZone(6));
    // Nine seconds into the 20 s hold the pump is still on, with status byte 2 above 50; by 11 s
    // it has stopped, after the program's 10 s.
    harness.sim.advance(9s);
    EXPECT_NE(status().at(3) & kPumpBit, 0);
    EXPECT_GT(status().at(2), 50);
    harness.sim.advance(2s);
    EXPECT_EQ(status().at(3) & kPumpBit, 0);
}

TEST_F(ProgramRun, pauseFreezesTheZoneTimeAndContinueResumesIt) {
    harness.ask(command::kSendFiringProgramAndStart, shortFiring(300));
    ASSERT_TRUE(runToZone(3));
    harness.sim.advance(10s);
    // Payload 3 sent twice pauses and then resumes; the third byte of the mode reply is the pause
    // flag.
    EXPECT_EQ(harness.ask(command::kPauseProgram, {3}), Bytes{1});
    EXPECT_EQ(harness.ask(command::kReadMode), (Bytes{32, 0, 1}));
    const std::uint16_t frozen = u16At(zoneTime(), 0);
    harness.sim.advance(10min);
    EXPECT_EQ(u16At(zoneTime(), 0), frozen);
    EXPECT_NEAR(u16At(status(), 0), 500, 2); // the furnace keeps its temperature meanwhile

    harness.ask(command::kPauseProgram, {3});
    EXPECT_EQ(harness.ask(command::kReadMode).at(2), 0);
    harness.sim.advance(5s);
    EXPECT_NEAR(u16At(zoneTime(), 0), frozen + 5, 1);
}

TEST_F(ProgramRun, finishGivesWayToIdleAfterAWhileOrToStandByWhenArmed) {
    harness.ask(command::kSendFiringProgramAndStart, shortFiring());
    // Bit 0x04 of zone-time byte 4 shows stand-by armed; it is clear until kStandBy is sent.
    EXPECT_EQ(zoneTime().at(4) & 0x04, 0);
    EXPECT_EQ(harness.ask(command::kStandBy), Bytes{1});
    EXPECT_NE(zoneTime().at(4) & 0x04, 0);
    ASSERT_TRUE(harness.runUntil(
        [](const SimSnapshot& s) { return s.mode == ControllerMode::Finish; }, 1h));
    // Armed, the run reaches stand-by (34) within 6 s of finish, and a stop takes it to idle.
    harness.sim.advance(6s);
    EXPECT_EQ(mode(), 34);
    EXPECT_EQ(harness.ask(command::kStopMode), Bytes{1});
    EXPECT_EQ(mode(), 0);

    harness.ask(command::kSendFiringProgramAndStart, shortFiring());
    ASSERT_TRUE(harness.runUntil(
        [](const SimSnapshot& s) { return s.mode == ControllerMode::Finish; }, 1h));
    // Unarmed, finish still shows at 30 s and has become idle by 61 s, when a stop has nothing to
    // end.
    harness.sim.advance(30s);
    EXPECT_EQ(mode(), 30);
    harness.sim.advance(31s);
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(harness.ask(command::kStopMode), Bytes{0}); // nothing left to stop
}

// A stand-by delay longer than finish is usually shown (as a fast trainer sets it) still ends
// in stand-by, not in idle.
TEST(ProgramRunStandBy, anArmedStandByWaitsItsDelayPastTheUsualFinish) {
    SimulatorConfig config = unpacedConfig();
    // Stand-by set 30 s past the finish linger: at linger + 20 s the run still shows finish, and
    // at linger + 31 s it is in stand-by.
    config.standbyDelay = config.finishLinger + 30s;
    SimHarness harness(config);
    harness.ask(command::kSendFiringProgramAndStart, shortFiring());
    EXPECT_EQ(harness.ask(command::kStandBy), Bytes{1});
    ASSERT_TRUE(harness.runUntil(
        [](const SimSnapshot& s) { return s.mode == ControllerMode::Finish; }, 1h));
    harness.sim.advance(config.finishLinger + 20s);
    EXPECT_EQ(harness.ask(command::kReadMode).at(0), 30);
    harness.sim.advance(11s);
    EXPECT_EQ(harness.ask(command::kReadMode).at(0), 34);
}

TEST_F(ProgramRun, aProgramSentWithoutStartChangesTheRunningOne) {
    harness.ask(command::kSendFiringProgramAndStart, shortFiring(600));
    ASSERT_TRUE(runToZone(3));
    harness.sim.advance(20s);
    // Twenty seconds into a 600 s hold, a 30 s program is sent without start. The running zone
    // keeps its elapsed time, so 11 s later (31 s in all) the shorter hold has ended and zone 4
    // follows.
    EXPECT_EQ(harness.ask(command::kSendFiringProgram, shortFiring(30)), Bytes{1});
    harness.sim.advance(11s);
    EXPECT_EQ(harness.sim.snapshot().zone, 4);
}

TEST_F(ProgramRun, olderModelsHoldTimeInTheStepWord) {
    // The hold time is in the step word's low bits (0x5000 + 40) with zero in the second number.
    // The hold ends between 39 and 41 s.
    const Bytes program = stepProgram(0, 0, 0, 0, {{0x5000 + 40, 0}, {0x8000, 0}});
    harness.ask(command::kSendFiringProgramAndStart, program);
    harness.sim.advance(39s);
    EXPECT_EQ(status().at(4) & 0x1F, 0);
    harness.sim.advance(2s);
    EXPECT_EQ(status().at(4) & 0x1F, 1); // the end step
}

// A 40-second hold, then the end step (zone 1).
Bytes holdThenEnd() {
    return stepProgram(0, 0, 0, 0, {{0x5000, 40}, {0x8000, 0}});
}

struct EndHoldCase {
    const char* name;
    SimDuration hold;
};

class EndHold : public ::testing::TestWithParam<EndHoldCase> {};

// Samples every 100 ms, noting the first moment in Program at zone 1 and the first moment in
// Finish. Their gap must match the end hold within 0.15 s, and finish must fall at 40 s plus the
// hold.
TEST_P(EndHold, theEndStepStaysInProgramModeForTheHoldThenFinishes) {
    SimulatorConfig config = unpacedConfig();
    config.endHold = GetParam().hold;
    SimHarness harness(config);
    ASSERT_EQ(harness.ask(command::kSendFiringProgramAndStart, holdThenEnd()), Bytes{1});
    std::optional<SimDuration> endShown;
    std::optional<SimDuration> finished;
    for (SimDuration t{0}; t < 2min && !finished; t += 100ms) {
        const SimSnapshot s = harness.sim.snapshot();
        if (s.mode == ControllerMode::Program && s.zone == 1 && !endShown)
            endShown = harness.sim.now();
        if (s.mode == ControllerMode::Finish)
            finished = harness.sim.now();
        harness.sim.advance(100ms);
    }
    ASSERT_TRUE(finished.has_value());
    const auto seconds = [](SimDuration d) {
        return std::chrono::duration<double>(d).count();
    };
    const double hold = seconds(GetParam().hold);
    // With a zero hold the end step may never be seen in Program mode, so the gap counts as zero.
    EXPECT_NEAR(seconds(endShown ? *finished - *endShown : SimDuration{0}), hold, 0.15);
    EXPECT_NEAR(seconds(*finished), 40.0 + hold, 0.3);
}

INSTANTIATE_TEST_SUITE_P(Seconds, EndHold,
                         ::testing::Values(EndHoldCase{"default", std::chrono::seconds(5)},
                                           EndHoldCase{"immediate", SimDuration{0}},
                                           EndHoldCase{"long", std::chrono::seconds(12)}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ProgramRun, theHeldEndStepReadsAsARunThatCanNoLongerBePausedOrFail) {
    harness.sim.namedFaults().errorAt(43s, 7); // lands in the hold: the program has ended
    harness.ask(command::kSendFiringProgramAndStart, holdThenEnd());
    harness.sim.advance(42s);
    // At 42 s the end step shows as a running, unpaused program; a pause is refused and the pump
    // is off.
    EXPECT_EQ(harness.ask(command::kReadMode), (Bytes{32, 0, 0}));
    EXPECT_EQ(status().at(4) & 0x1F, 1);
    EXPECT_NEAR(u16At(zoneTime(), 0), 2, 1); // the time on the end step counts
    EXPECT_EQ(u16At(harness.ask(command::kReadRemainingTime), 0), 0);
    EXPECT_EQ(harness.ask(command::kPauseProgram, {3}), Bytes{0});
    EXPECT_EQ(status().at(3) & kPumpBit, 0);

    // At 46 s the default end hold has passed and the run shows finish; the error scheduled for 43
    // s has not struck.
    harness.sim.advance(4s);
    EXPECT_EQ(harness.ask(command::kReadMode), (Bytes{30, 0, 0}));
    EXPECT_EQ(status().at(4) & 0x1F, 1);
    EXPECT_TRUE(harness.sim.namedFaults().programError().has_value()); // waits for the next
}

TEST_F(ProgramRun, pressingWaitsForContinueAndPressesInItsZone) {
    // Zone 5 (0xB000) waits for a continue, and zone 9 (0xC000, 15) presses. A continue sent
    // before any program is refused.
    const Bytes pressing = stepProgram(7, 9, 300, 15,
                                       {{0x3000 + 100, 0},
                                        {0, 0},
                                        {0x4000 + 300, 240},
                                        {0x1000, 0},
                                        {0xB000, 0},
                                        {0x5000, 3600},
                                        {0x3000 + 100, 0},
                                        {0x4000 + 400, 60},
                                        {0x5000, 10},
                                        {0xC000, 15},
                                        {0x1000, 0},
                                        {0x2000, 0},
                                        {0x8000, 0}});
    EXPECT_EQ(harness.ask(command::kContinuePressing), Bytes{0}); // nothing waits yet
    harness.ask(command::kSendPressingProgramAndStart, pressing);
    ASSERT_TRUE(runToZone(5));
    // After two minutes the run is still waiting in zone 5; one second after the continue it has
    // moved on.
    harness.sim.advance(2min);
    EXPECT_EQ(harness.sim.snapshot().zone, 5);
    EXPECT_EQ(harness.ask(command::kContinuePressing), Bytes{1});
    harness.sim.advance(1s);
    EXPECT_GT(harness.sim.snapshot().zone, 5);
    ASSERT_TRUE(runToZone(9));
    EXPECT_NE(status().at(3) & kPressBit, 0);
    ASSERT_TRUE(runToZone(11, 1min)); // zone 10 only starts the table down
    EXPECT_EQ(status().at(3) & kPressBit, 0);
}

TEST_F(ProgramRun, anErrorAbortsTheRunUntilStopped) {
    harness.ask(command::kSendFiringProgramAndStart, shortFiring());
    ASSERT_TRUE(runToZone(5));
    // An injected error 12 shows as {26, 12, 0}, clears the pump and 0x20 bits, and refuses a new
    // program until a stop returns the controller to {0, 0, 0}.
    harness.sim.raiseError(12);
    EXPECT_EQ(harness.ask(command::kReadMode), (Bytes{26, 12, 0}));
    EXPECT_EQ(status().at(3) & (kPumpBit | 0x20), 0);
    EXPECT_EQ(harness.ask(command::kSendFiringProgramAndStart, shortFiring()), Bytes{0});
    EXPECT_EQ(harness.ask(command::kStopMode), Bytes{1});
    EXPECT_EQ(harness.ask(command::kReadMode), (Bytes{0, 0, 0}));
}

TEST_F(ProgramRun, aNamedErrorStrikesAtItsSecondOfTheProgram) {
    struct Case {
        const char* name;
        SimDuration at;
        std::uint8_t error;
        // When set, the case pauses for 20 s during its run.
        bool pausedMeanwhile; // paused time counts: the moment is one of simulated time
    };
    for (const Case& c : {Case{"early", 1s, 3, false}, Case{"inTheHeating", 250s, 7, false},
                          Case{"afterAPause", 45s, 8, true}}) {
        SCOPED_TRACE(c.name);
        SimHarness h(configWithoutSupportHeat());
        h.sim.namedFaults().errorAt(c.at, c.error);
        h.sim.advance(10min); // neither arming nor power-on starts the count
        const auto send = [&h](std::uint8_t code, const Bytes& payload) {
            // Frames are fed straight into the simulator, so only the test's own advance calls
            // move time.
            h.sim.receive(encodeFrame(makeFrame(code, payload)));
        };
        send(command::kSendFiringProgramAndStart, shortFiring(300));
        if (c.pausedMeanwhile) {
            h.sim.advance(10s);
            send(command::kPauseProgram, {1});
            h.sim.advance(20s);
            EXPECT_TRUE(h.sim.snapshot().paused);
            send(command::kPauseProgram, {0});
            // 10 s running plus 20 s paused have already passed, so the advance ends 1 ms before
            // the fault's moment; the paused 20 s count toward it.
            h.sim.advance(c.at - 30s - 1ms);
        } else {
            h.sim.advance(c.at - 1ms);
        }
        EXPECT_EQ(h.sim.snapshot().mode, ControllerMode::Program);
        h.sim.advance(1ms);
        EXPECT_EQ(h.sim.snapshot().mode, ControllerMode::Error);
        EXPECT_EQ(h.sim.snapshot().errorNumber, c.error);
        // The error is used up once it strikes.
        EXPECT_FALSE(h.sim.namedFaults().programError().has_value());
    }
}

TEST_F(ProgramRun, aNamedErrorStrikesOnce) {
    // A second run after the stop gets a full minute with no error.
    harness.sim.namedFaults().errorAt(5s, 7);
    harness.ask(command::kSendFiringProgramAndStart, shortFiring());
    harness.sim.advance(5s);
    ASSERT_EQ(mode(), 26);
    harness.ask(command::kStopMode);
    harness.ask(command::kSendFiringProgramAndStart, shortFiring());
    harness.sim.advance(1min);
    EXPECT_EQ(mode(), 32);
}

TEST_F(ProgramRun, aNamedErrorWaitsPastAProgramThatEndsEarlier) {
    // The 40 s program finishes before the 60 s moment, so the error stays pending and strikes 60
    // s into the next program.
    const Bytes fortySeconds = stepProgram(0, 0, 0, 0, {{0x5000 + 40, 0}, {0x8000, 0}});
    harness.sim.namedFaults().errorAt(60s, 7);
    harness.ask(command::kSendFiringProgramAndStart, fortySeconds);
    harness.sim.advance(61s);
    EXPECT_EQ(mode(), 30);
    harness.ask(command::kStopMode);
    harness.ask(command::kSendFiringProgramAndStart, shortFiring(300));
    harness.sim.advance(60s);
    EXPECT_EQ(harness.ask(command::kReadMode), (Bytes{26, 7, 0}));
}

TEST_F(ProgramRun, aNamedErrorArmedPastItsMomentWaitsForTheNextProgram) {
    // Scheduled for 60 s when the run is already 70 s in, the error misses this run and strikes 60
    // s into the following one.
    harness.ask(command::kSendFiringProgramAndStart, shortFiring(300));
    harness.sim.advance(70s);
    harness.sim.namedFaults().errorAt(60s, 7);
    harness.sim.advance(1min);
    EXPECT_EQ(mode(), 32);
    harness.ask(command::kStopMode);
    harness.ask(command::kSendFiringProgramAndStart, shortFiring(300));
    harness.sim.advance(60s);
    EXPECT_EQ(harness.ask(command::kReadMode), (Bytes{26, 7, 0}));
}

TEST_F(ProgramRun, aClearedNamedErrorDoesNotStrike) {
    harness.sim.namedFaults().errorAt(5s, 7);
    harness.sim.namedFaults().clear(NamedFault::ErrorAt);
    harness.ask(command::kSendFiringProgramAndStart, shortFiring());
    harness.sim.advance(1min);
    EXPECT_EQ(mode(), 32);
}

TEST_F(ProgramRun, thePanelStartsTheProgramLastSent) {
    // Without a program the panel start fails; a program sent without start leaves idle until the
    // panel starts it.
    EXPECT_FALSE(harness.sim.startFromPanel());
    harness.ask(command::kSendFiringProgram, shortFiring());
    EXPECT_EQ(mode(), 0);
    EXPECT_TRUE(harness.sim.startFromPanel());
    EXPECT_EQ(mode(), 32);
}

TEST_F(ProgramRun, nightModeClosesTheChamberAndEndsOnStop) {
    // Payload 2 moves the chamber, then night mode is accepted as mode 36; 15 s later the low
    // three bits of status byte 3 read 3, and a stop returns to idle.
    harness.ask(command::kDriveChamber, {2});
    harness.sim.advance(15s);
    EXPECT_EQ(harness.ask(command::kNightMode), Bytes{1});
    EXPECT_EQ(mode(), 36);
    harness.sim.advance(15s);
    EXPECT_EQ(status().at(3) & 0x07, 3);
    EXPECT_EQ(harness.ask(command::kStopMode), Bytes{1});
    EXPECT_EQ(mode(), 0);
}

} // namespace
} // namespace krn::sim::test
