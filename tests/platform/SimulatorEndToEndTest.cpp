/*
 * Runs the console's link against the furnace simulator program over the pseudo-terminal whose
 * path the simulator reports. It also checks SimulatorProcess's own start, stop and error
 * reporting with short /bin/sh scripts. The fixture's tests skip wherever KRN_FURNACE_SIM is not
 * defined. startSimulator passes a fixed model, serial number, firmware and start temperature, and
 * the assertions look for those values. openAndIdentify must follow a successful startSimulator,
 * since it opens sim.portPath().
 */
#include "DriverRig.h"
#include "platform/ComTransport.h"
#include "platform/SimulatorProcess.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace krn {
namespace {

using namespace std::chrono_literals;

// The console's link against the simulator process, over the pseudo-terminal it makes.
class SimulatorEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef KRN_FURNACE_SIM
        GTEST_SKIP() << "the simulator is not built on this platform";
#endif
    }

    // The extra arguments go after the fixed ones. Without the simulator built this returns false,
    // but SetUp has already skipped every fixture test by then.
    bool startSimulator(QStringList extra = {}) {
#ifdef KRN_FURNACE_SIM
        QStringList arguments{"--no-control", "--model",    "24",  "--serial",
                              "123456",       "--firmware", "3.2", "--start-temperature",
                              "350"};
        arguments += extra;
        return sim.start(QStringLiteral(KRN_FURNACE_SIM), arguments);
#else
        static_cast<void>(extra);
        return false;
#endif
    }

    // Opens the simulator's port and waits until the furnace has been identified.
    void openAndIdentify() {
        ASSERT_TRUE(rig.driver.openPort(sim.portPath()));
        // Identification arrives over a real pseudo-terminal from another process, hence the
        // explicit 5 s limit.
        ASSERT_TRUE(test::waitFor([&] { return rig.link.status().identified; }, 5s));
    }

    test::DriverRig<ComTransport> rig;
    SimulatorProcess sim;
};

TEST_F(SimulatorEndToEnd, theConsoleIdentifiesTheSimulatedFurnaceAndReadsItsState) {
    ASSERT_TRUE(startSimulator()) << sim.errorText(rig.catalogue);
    openAndIdentify();
    const FurnaceStatus& status = rig.link.status();
    EXPECT_EQ(status.modelCode, 24);
    EXPECT_EQ(status.firmwareMajor, 3);
    EXPECT_EQ(status.firmwareMinor, 2);
    EXPECT_EQ(status.serialNumber, 123456u);
    // The caption is built from the path of the opened port.
    EXPECT_EQ(rig.driver.caption(), "KRN CONSOLE - " + sim.portPath());

    rig.driver.raise(Request::Status);
    rig.driver.raise(Request::Mode);
    ASSERT_TRUE(test::waitFor([&] { return status.statusReceived && status.modeReceived; }, 5s));
    // The reading is only checked against a band around the starting temperature of 350.
    EXPECT_GE(status.temperature, 300);
    EXPECT_LE(status.temperature, 420);
    EXPECT_EQ(status.mode, FurnaceMode::Support); // holding its idle temperature
    EXPECT_EQ(rig.link.receiverCounters().badChecksum, 0u);
}

TEST_F(SimulatorEndToEnd, aPulledCableDropsTheLinkAndTheNewPortCanBeOpened) {
    // These arguments make the simulator drop its port once and then offer a new one, which
    // portChanged reports.
    ASSERT_TRUE(startSimulator({"--unplug-after", "1", "--unplug-for", "1"}));
    QSignalSpy newPorts(&sim, &SimulatorProcess::portChanged);
    openAndIdentify();

    ASSERT_TRUE(test::waitFor([&] { return !rig.driver.isOpen(); }, 5s));
    EXPECT_EQ(rig.link.panel(), FurnacePanel::NoFurnace);

    ASSERT_TRUE(test::waitFor([&] { return newPorts.count() == 1; }, 5s));
    // Clearing the status makes the second identification show up afresh instead of being
    // satisfied by the first one's flag.
    rig.link.status() = {};
    openAndIdentify();
    EXPECT_EQ(rig.link.status().serialNumber, 123456u);
}

TEST(SimulatorProcess, aMissingProgramIsReported) {
    test::qtApp();
    SimulatorProcess sim;
    // A path that cannot exist makes start fail with NotFound. errorText appends the program path
    // to the message in the catalogue's current language, Russian until English is chosen.
    EXPECT_FALSE(sim.start("/nonexistent/krn-furnace-sim"));
    EXPECT_EQ(sim.error(), SimulatorProcess::Error::NotFound);
    MessageCatalogue catalogue;
    EXPECT_EQ(sim.errorText(catalogue),
              " Ошибка: не найден симулятор печи: /nonexistent/krn-furnace-sim");
    catalogue.setLanguageIndex(Language::English);
    EXPECT_EQ(sim.errorText(catalogue),
              " Error: furnace simulator not found: /nonexistent/krn-furnace-sim");
}

TEST(SimulatorProcess, aProgramThatNamesNoPortIsStoppedAndReported) {
    test::qtApp();
    SimulatorProcess sim;
    // start gets at most 3 s to find a port in the output. The script prints something else and
    // would run for 30 s, so start itself must stop it.
    EXPECT_FALSE(sim.start("/bin/sh", {"-c", "echo 'no port here'; sleep 30"}, 3s));
    EXPECT_EQ(sim.error(), SimulatorProcess::Error::NoPort);
    EXPECT_FALSE(sim.isRunning());
    EXPECT_TRUE(sim.portPath().isEmpty());
}

TEST(SimulatorProcess, aSimulatorThatEndsByItselfIsReportedAndOneStoppedIsNot) {
    test::qtApp();
    SimulatorProcess sim;
    QSignalSpy endings(&sim, &SimulatorProcess::ended);

    // The first line printed is taken as the port path. The script then ends by itself after 0.2
    // s, which raises ended once.
    ASSERT_TRUE(sim.start("/bin/sh", {"-c", "echo /dev/null; sleep 0.2"}));
    EXPECT_EQ(sim.portPath(), "/dev/null");
    ASSERT_TRUE(test::waitFor([&] { return endings.count() == 1; }));

    ASSERT_TRUE(sim.start("/bin/sh", {"-c", "echo /dev/null; sleep 30"}));
    // An ending caused by stop() raises no ended signal, which is checked after 50 ms of event
    // processing.
    sim.stop();
    EXPECT_FALSE(sim.isRunning());
    test::spin(50ms);
    EXPECT_EQ(endings.count(), 1);
}

} // namespace
} // namespace krn
