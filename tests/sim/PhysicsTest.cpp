/*
 * Unit tests for the simulated furnace physics, each building one component from a default config
 * with a few fields changed and stepping it in fixed time slices. The thermal model is checked for
 * its heating rate at full power and for cooling with the chamber closed and open. The heater
 * control is checked, through FurnaceHardware, for holding a set point and following a ramp. The
 * chamber drive is checked for its state sequence and timed moves, and the vacuum pump for
 * building vacuum, losing it and resting inside its economy band.
 */
#include "sim/ChamberDrive.h"
#include "sim/FurnaceHardware.h"
#include "sim/ThermalModel.h"
#include "sim/VacuumPump.h"

#include <gtest/gtest.h>

namespace krn::sim {
namespace {

// The physics step in seconds: 100 steps make ten seconds and 600 make a minute.
constexpr double kDt = 0.1;

// Runs `seconds` of simulated time on the hardware in physics steps.
void run(FurnaceHardware& hardware, double seconds) {
    // Adds kDt to a running sum until it reaches `seconds`, so 900 s is about 9000 steps, give or
    // take one from rounding in the sum.
    for (double t = 0.0; t < seconds; t += kDt)
        hardware.step(kDt);
}

// The heating rate in °C/min at full power, measured over ten seconds around `temperature`.
double fullPowerRate(double temperature) {
    // Default thermal constants, with only the start temperature moved to the point being
    // measured.
    ThermalConfig config;
    config.initialTemperature = temperature;
    ThermalModel muffle(config);
    // 100 steps of 0.1 s are ten seconds at power 1.0, with the second argument at 1.0, as for the
    // closed model in the cooling test.
    for (int i = 0; i < 100; ++i)
        muffle.step(kDt, 1.0, 1.0, false);
    // The rise over ten seconds times six gives °C per minute; for example, a 20 °C rise reads as
    // 120 °C/min.
    return (muffle.temperature() - temperature) * 6.0;
}

// The band at 1000 °C sits lower than the band near room temperature, so the model has to lose
// rate as the muffle gets hotter.
TEST(ThermalModel, fullPowerHeatsAtADentalFurnacesRate) {
    EXPECT_GT(fullPowerRate(22.0), 110.0);
    EXPECT_LT(fullPowerRate(22.0), 140.0);
    EXPECT_GT(fullPowerRate(1000.0), 90.0);
    EXPECT_LT(fullPowerRate(1000.0), 125.0);
}

TEST(ThermalModel, coolsTowardsTheRoomAndFasterWithTheTableDown) {
    ThermalConfig config;
    config.initialTemperature = 900.0;
    ThermalModel closed(config);
    ThermalModel open(config);
    // One minute unpowered, with the second argument at 1.0 for the closed model and 0.0 for the
    // open one.
    for (int i = 0; i < 600; ++i) {
        closed.step(kDt, 0.0, 1.0, false);
        open.step(kDt, 0.0, 0.0, false);
    }
    EXPECT_LT(closed.temperature(), 900.0);
    // The open model must lose more than twice the degrees the closed one loses over the same
    // minute.
    EXPECT_GT(900.0 - open.temperature(), 2.0 * (900.0 - closed.temperature()));

    // Hour-long steps check that a huge dt still settles on ambient, within 0.01 °C, rather than
    // overshooting it.
    for (int i = 0; i < 100; ++i)
        open.step(3600.0, 0.0, 0.0, false); // a long night
    EXPECT_NEAR(open.temperature(), config.ambient, 0.01);
}

TEST(HeaterControl, holdsASetPointWithinADegree) {
    FurnaceHardware hardware{SimulatorConfig{}};
    hardware.heater.hold(500.0);
    // Fifteen minutes of holding; the heater is expected to be on at the moment of the check.
    run(hardware, 900.0);
    EXPECT_NEAR(hardware.temperature(), 500.0, 1.0);
    EXPECT_TRUE(hardware.heaterOn());
}

TEST(HeaterControl, followsARampAtTheAskedRate) {
    SimulatorConfig config;
    config.thermal.initialTemperature = 100.0;
    FurnaceHardware hardware{config};
    // Ramps 100 → 700 at 60 °C/min. That is 300 °C after 300 s, hence the expected 400, and 600 s
    // for the whole ramp, which the further 330 s passes by 30 s.
    hardware.heater.rampTo(100.0, 700.0, 60.0);
    run(hardware, 300.0);
    EXPECT_NEAR(hardware.temperature(), 400.0, 5.0);
    EXPECT_FALSE(hardware.heater.rampDone());
    run(hardware, 330.0);
    EXPECT_TRUE(hardware.heater.rampDone());
    EXPECT_NEAR(hardware.temperature(), 700.0, 3.0);
}

TEST(ChamberDrive, reportsMovingStatesThenTheEndPosition) {
    DriveConfig config;
    // Position 100 reads as Closed, so the test opens from the top of the travel.
    config.initialPosition = 100.0;
    ChamberDrive drive(config);
    EXPECT_EQ(drive.state(), ChamberState::Closed);
    drive.open();
    drive.step(1.0);
    EXPECT_EQ(drive.state(), ChamberState::Opening);
    // One second of opening plus the configured opening time is enough to reach the open end.
    drive.step(config.openingSeconds);
    EXPECT_EQ(drive.state(), ChamberState::Opened);
    drive.close();
    drive.step(1.0);
    EXPECT_EQ(drive.state(), ChamberState::Closing);
    // Stopping part way through a close leaves HalfOpen, which is not sealed.
    drive.stop();
    EXPECT_EQ(drive.state(), ChamberState::HalfOpen);
    EXPECT_FALSE(drive.sealed());
}

TEST(ChamberDrive, aTimedLiftTakesItsTimeAndFullSpeedIsNeverExceeded) {
    DriveConfig config;
    config.initialPosition = 0.0;
    ChamberDrive drive(config);
    // 50 units over 60 s moves linearly: 25 after 30 s. Another 31 s passes the 60 s mark, and the
    // drive stops at 50 as HalfOpen.
    drive.moveTo(50.0, 60.0);
    drive.step(30.0);
    EXPECT_NEAR(drive.position(), 25.0, 0.01);
    drive.step(31.0);
    EXPECT_EQ(drive.state(), ChamberState::HalfOpen);

    // 50 units asked in one second exceeds the motor's speed, so after one second the drive is
    // still short of 100 and needs a full closing time to seal.
    drive.moveTo(100.0, 1.0); // faster than the motor can
    drive.step(1.0);
    EXPECT_LT(drive.position(), 100.0);
    drive.step(config.closingSeconds);
    EXPECT_TRUE(drive.sealed());
}

TEST(VacuumPump, buildsVacuumOnlyInASealedChamber) {
    VacuumPump pump{PumpConfig{}};
    pump.setOn(true);
    // A minute of pumping into an unsealed chamber builds less than 1; a sealed minute then
    // exceeds 90.
    for (int i = 0; i < 600; ++i)
        pump.step(kDt, false);
    EXPECT_LT(pump.vacuum(), 1.0);
    for (int i = 0; i < 600; ++i)
        pump.step(kDt, true);
    EXPECT_GT(pump.vacuum(), 90.0);
    // Two seconds unsealed drop the vacuum below 3.
    for (int i = 0; i < 20; ++i)
        pump.step(kDt, false); // the chamber opens
    EXPECT_LT(pump.vacuum(), 3.0);
}

TEST(VacuumPump, switchedOffLetsAirBackIn) {
    VacuumPump pump{PumpConfig{}};
    pump.setOn(true);
    for (int i = 0; i < 600; ++i)
        pump.step(kDt, true);
    // With the pump off, 15 s in a sealed chamber let the vacuum fall below 3.
    pump.setOn(false);
    for (int i = 0; i < 150; ++i)
        pump.step(kDt, true);
    EXPECT_LT(pump.vacuum(), 3.0);
}

TEST(VacuumPump, economySettingRestsThePumpNearItsLevel) {
    VacuumPump pump{PumpConfig{}};
    // 20000 steps are 2000 s. The vacuum must reach 93, never exceed 94, and never fall under 90
    // once reached, so the pump cycles within that band.
    pump.setEconomy(93);
    pump.setOn(true);
    double highest = 0.0;
    double lowestAfterReaching = 100.0;
    bool reached = false;
    for (int i = 0; i < 20000; ++i) {
        pump.step(kDt, true);
        highest = std::max(highest, pump.vacuum());
        reached = reached || pump.vacuum() >= 93.0;
        if (reached)
            lowestAfterReaching = std::min(lowestAfterReaching, pump.vacuum());
    }
    EXPECT_TRUE(reached);
    EXPECT_LT(highest, 94.0);
    EXPECT_GT(lowestAfterReaching, 90.0);
}

} // namespace
} // namespace krn::sim
