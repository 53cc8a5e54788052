/*
 * Protocol tests of the controller's service procedures, driven through SimHarness: a start
 * command code is sent, then simulated time advances while progress and mode replies are read. A
 * parameterised test polls every procedure once a second for its step sequence and its return to
 * idle mode 0. Single tests check stored results (drive times and pulses, the overheat value,
 * reper readings), refusals, stop, dependence on the seed, and faults injected with SimControl's
 * "break" and "repair" text commands, after which a procedure ends in error mode 26 with the
 * unit's error number.
 */
#include "SimHarness.h"
#include "sim/ControllerProtocol.h"
#include "sim/ParameterBlock.h"
#include "sim/SimControl.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace krn::sim::test {
namespace {

// One procedure: its start and progress command codes, the byte offset of the step in the progress
// reply, and the mode the read-mode reply shows while it runs.
struct ProcedureCase {
    const char* name;
    std::uint8_t start;
    std::uint8_t progress;
    std::size_t stepByte; // where the progress reply carries the step
    std::uint8_t mode;
    std::vector<std::uint8_t> stepsSeen; // polled once a second
    // Upper bound on simulated time for the polling loop.
    SimDuration limit;
    // When set, the procedure's last step stays until a stop.
    bool awaitsStop = false; // its last step stays until the stop, the time still counting
};

class Procedure : public ::testing::TestWithParam<ProcedureCase> {};

// A procedure runs in its own mode, reports its steps in order and returns to idle when done,
// its progress reply still giving the last step.
TEST_P(Procedure, reportsItsStepsInOrderAndReturnsToIdle) {
    const ProcedureCase& c = GetParam();
    SimHarness harness;
    // A start is acknowledged by the single byte 1.
    ASSERT_EQ(harness.ask(c.start), Bytes{1});
    EXPECT_EQ(harness.ask(command::kReadMode).at(0), c.mode);

    std::vector<std::uint8_t> seen;
    for (SimDuration t{0}; t < c.limit; t += 1s) {
        const Bytes progress = harness.ask(c.progress);
        ASSERT_GT(progress.size(), c.stepByte);
        const std::uint8_t step = progress[c.stepByte];
        // Records a step only when it is non-zero and differs from the last one recorded, so
        // polling 0, 1, 1, 2 yields {1, 2}.
        if (step != 0 && (seen.empty() || seen.back() != step))
            seen.push_back(step);
        // Leaves as soon as the mode changes, before the next advance, so the reply read just
        // before the exit is the last one recorded.
        if (harness.ask(command::kReadMode).at(0) != c.mode)
            break;
        harness.sim.advance(1s);
    }
    EXPECT_EQ(seen, c.stepsSeen);
    // A procedure that waits for a stop must still be in its mode, with the 16-bit time at offset
    // 0 rising by exactly 3 over 3 s; only then is it stopped.
    if (c.awaitsStop) {
        EXPECT_EQ(harness.ask(command::kReadMode).at(0), c.mode);
        const std::uint16_t time = u16At(harness.ask(c.progress), 0);
        harness.sim.advance(3s);
        EXPECT_EQ(u16At(harness.ask(c.progress), 0), time + 3);
        harness.ask(command::kStopMode);
    }
    EXPECT_EQ(harness.ask(command::kReadMode).at(0), 0);
    // Once idle, the progress reply still holds the final step.
    EXPECT_EQ(harness.ask(c.progress).at(c.stepByte), c.stepsSeen.back());
}

// heaterFiring and overheatAdjustment share progress code 75, and the two reper cases share code
// 48, which carries the step at byte 10. The name lambda gives each case its test name.
INSTANTIATE_TEST_SUITE_P(
    All, Procedure,
    ::testing::Values(
        ProcedureCase{"autotest", 46, 47, 4, 10, {1, 2, 3, 4, 5, 6, 7}, 20min},
        ProcedureCase{"driveCalibration", 44, 45, 2, 16, {1, 2, 3, 4}, 5min},
        ProcedureCase{"vacuumCalibration", 42, 43, 2, 21, {2, 3, 4, 5}, 10min},
        ProcedureCase{"overheatAdjustment", 74, 75, 2, 22, {2, 3, 4, 5, 6, 7}, 1h},
        ProcedureCase{"heaterFiring", 86, 75, 2, 37, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}, 7h, true},
        ProcedureCase{"reperTuning", 39, 48, 10, 27, {2, 3, 4}, 2h},
        ProcedureCase{"reperTest", 40, 48, 10, 28, {2, 3, 4}, 2h}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// True when Support mode is reached within the limit; the tests here use that mode as the end of a
// procedure.
bool runUntilIdle(SimHarness& harness, SimDuration limit) {
    return harness.runUntil([](const SimSnapshot& s) { return s.mode == ControllerMode::Support; },
                            limit);
}

TEST(DriveCalibration, storesTheMeasuredTimesAndPulses) {
    SimulatorConfig config = unpacedConfig();
    // Non-default drive times, so the stored values must come from measurement: 14 and 9 whole
    // seconds.
    config.drive.closingSeconds = 14.0;
    config.drive.openingSeconds = 9.0;
    SimHarness harness(config);
    harness.ask(command::kStartDriveCalibration);
    ASSERT_TRUE(runUntilIdle(harness, 5min));
    const Bytes params = harness.ask(command::kReadControllerParams);
    EXPECT_EQ(params[param::kClosingSeconds], 14);
    EXPECT_EQ(params[param::kOpeningSeconds], 9);
    // About 150 pulses per second of travel: 14 × 150 = 2100 and 9 × 150 = 1350, within ±20.
    EXPECT_NEAR(u16At(params, param::kClosingPulses), 14 * 150, 20);
    EXPECT_NEAR(u16At(params, param::kOpeningPulses), 9 * 150, 20);
}

TEST(OverheatAdjustment, sweepsTheProtectionValueDownToTheFurnacesThreshold) {
    SimHarness harness;
    harness.ask(command::kStartOverheatAdjustment);
    // Ten seconds into step 4, the protection value read back must be in the 240–253 sweep range;
    // after the run it must settle at 140–179.
    ASSERT_TRUE(harness.runUntil([](const SimSnapshot& s) { return s.procedureStep == 4; }, 1h));
    harness.sim.advance(10s);
    const std::uint8_t during = harness.ask(command::kReadControllerParams)[param::kOverheat];
    EXPECT_GE(during, 240);
    EXPECT_LT(during, 254);
    ASSERT_TRUE(runUntilIdle(harness, 1h));
    const std::uint8_t final = harness.ask(command::kReadControllerParams)[param::kOverheat];
    EXPECT_GE(final, 140);
    EXPECT_LT(final, 180);
}

TEST(VacuumCalibration, isRefusedWhileTheChamberHoldsVacuum) {
    SimHarness harness;
    // Thirty seconds of pumping leave vacuum in the chamber, so the start is refused with 0 and
    // the mode stays 0; 20 s with the pump off lets the start be accepted.
    harness.ask(command::kSwitchPump, {1});
    harness.sim.advance(30s);
    EXPECT_EQ(harness.ask(command::kStartVacuumCalibration), Bytes{0});
    EXPECT_EQ(harness.ask(command::kReadMode).at(0), 0);
    harness.ask(command::kSwitchPump, {0});
    harness.sim.advance(20s);
    EXPECT_EQ(harness.ask(command::kStartVacuumCalibration), Bytes{1});
}

TEST(ReperTuning, reportsTheTriggerReadingsAndCountsTheTrigger) {
    SimHarness harness;
    // Reads the trigger count first, so the test checks an increase of one rather than an absolute
    // value.
    const std::uint16_t countBefore =
        u16At(harness.ask(command::kReadControllerParams), param::kReperCount);
    harness.ask(command::kStartReperTuning);
    ASSERT_TRUE(runUntilIdle(harness, 2h));
    const Bytes progress = harness.ask(command::kReadReperProgress);
    EXPECT_NEAR(u16At(progress, 2), 962, 2);
    EXPECT_NEAR(u16At(progress, 8), 1520, 10);
    const Bytes params = harness.ask(command::kReadControllerParams);
    EXPECT_EQ(u16At(params, param::kReperCount), countBefore + 1);
    // The stored first reper voltage is the reading the progress reply shows at offset 8.
    EXPECT_EQ(u16At(params, param::kReperVoltage1), u16At(progress, 8));
}

TEST(Procedures, stopEndsARunningProcedure) {
    SimHarness harness;
    harness.ask(command::kStartAutotest);
    harness.sim.advance(20s);
    EXPECT_EQ(harness.ask(command::kStopMode), Bytes{1});
    EXPECT_EQ(harness.ask(command::kReadMode).at(0), 0);
    // Five more minutes in idle show that a stopped procedure does not resume.
    harness.sim.advance(5min);
    EXPECT_EQ(harness.ask(command::kReadMode).at(0), 0);
}

TEST(Procedures, heaterFiringReportsItsTotalElapsedTime) {
    SimHarness harness;
    harness.ask(command::kStartHeaterFiring);
    harness.sim.advance(2h);
    const Bytes progress = harness.ask(command::kReadProcedureProgress);
    // Two hours are 7200 s of elapsed time, at offset 0 of the progress reply, and the firing has
    // passed step 5 by then.
    EXPECT_NEAR(u16At(progress, 0), 7200, 1);
    EXPECT_GE(progress[2], 5);
}

TEST(Procedures, cannotStartDuringAProgram) {
    SimHarness harness;
    // An 88-byte program whose bytes 8 and 9 give the first step word 0x5000 low byte first, the
    // hold code stepProgram uses. While it runs in mode 32, autotest is refused.
    Bytes program(88, 0);
    program[8] = 0x00;
    program[9] = 0x50; // a hold
    program[10] = 100;
    harness.ask(command::kSendFiringProgramAndStart, program);
    EXPECT_EQ(harness.ask(command::kStartAutotest), Bytes{0});
    EXPECT_EQ(harness.ask(command::kReadMode).at(0), 32);
}

} // namespace
} // namespace krn::sim::test

namespace krn::sim::test {
namespace {

// Runs the overheat adjustment to Support under the given seed and reads the stored byte straight
// from the parameter block.
std::uint8_t overheatResult(std::uint64_t seed) {
    SimulatorConfig config = unpacedConfig();
    config.seed = seed;
    SimHarness harness(config);
    harness.ask(command::kStartOverheatAdjustment);
    harness.runUntil([](const SimSnapshot& s) { return s.mode == ControllerMode::Support; }, 1h);
    return harness.sim.parameters().u8(param::kOverheat);
}

TEST(Procedures, measuredValuesFollowTheSeed) {
    // The same seed must reproduce the value, and seeds 1 to 6 must produce at least two different
    // values.
    EXPECT_EQ(overheatResult(1), overheatResult(1));
    std::set<std::uint8_t> results;
    for (std::uint64_t seed = 1; seed <= 6; ++seed)
        results.insert(overheatResult(seed));
    EXPECT_GT(results.size(), 1u);
}

} // namespace
} // namespace krn::sim::test

namespace krn::sim::test {
namespace {

// A unit the trainer broke: the procedures that need it end in the error mode with its error.
struct BrokenUnitCase {
    // The case name, the unit word passed to "break", the start command code and the expected
    // error number.
    const char* name;
    const char* unit;
    std::uint8_t start;
    std::uint8_t error;
};

class BrokenUnit : public ::testing::TestWithParam<BrokenUnitCase> {};

TEST_P(BrokenUnit, failsTheProcedureWithTheUnitsError) {
    const BrokenUnitCase& c = GetParam();
    SimHarness harness;
    SimControl control(harness.sim);
    // The control answers "break <unit>" with "<unit> broken"; the procedure is still accepted, so
    // the fault only shows once it runs.
    ASSERT_EQ(control.execute(std::string("break ") + c.unit), std::string(c.unit) + " broken");
    ASSERT_EQ(harness.ask(c.start), Bytes{1});

    ASSERT_TRUE(
        harness.runUntil([](const SimSnapshot& s) { return s.mode == ControllerMode::Error; }, 1h));

    // The error-mode reply is 26, the unit's error, then 0.
    EXPECT_EQ(harness.ask(command::kReadMode), (Bytes{26, c.error, 0}));
}

// The heater maps to error 1, the drive to 4 and the pump to 9; autotest is tried with each of the
// three.
INSTANTIATE_TEST_SUITE_P(All, BrokenUnit,
                         ::testing::Values(BrokenUnitCase{"autotestHeater", "heater", 46, 1},
                                           BrokenUnitCase{"autotestPump", "pump", 46, 9},
                                           BrokenUnitCase{"autotestDrive", "drive", 46, 4},
                                           BrokenUnitCase{"driveCalibration", "drive", 44, 4},
                                           BrokenUnitCase{"vacuumCalibration", "pump", 42, 9},
                                           BrokenUnitCase{"overheatAdjustment", "heater", 74, 1},
                                           BrokenUnitCase{"heaterFiring", "heater", 86, 1}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(BrokenUnit, aRepairedUnitLetsTheProcedureComplete) {
    SimHarness harness;
    SimControl control(harness.sim);
    control.execute("break drive");
    // "repair" restores every broken unit, so the calibration reaches Support with no error in the
    // mode reply's second byte.
    EXPECT_EQ(control.execute("repair"), "every unit repaired");
    harness.ask(command::kStartDriveCalibration);

    EXPECT_TRUE(harness.runUntil(
        [](const SimSnapshot& s) { return s.mode == ControllerMode::Support; }, 5min));
    EXPECT_EQ(harness.ask(command::kReadMode).at(1), 0);
}

} // namespace
} // namespace krn::sim::test
