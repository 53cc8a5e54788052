#include "link/wire/StatusText.h"
#include "sim/FurnaceSimulator.h"
#include "support/SupervisionFixture.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

using namespace std::chrono_literals;

// The in-process simulator behind a port, its time running with the console's clock.
class SimulatedFurnace final : public test::FurnaceEnd {
public:
    explicit SimulatedFurnace(const sim::SimulatorConfig& config)
        : simulator(config) {}

    test::Bytes command(const LinkFrame& frame) override {
        simulator.receive(encodeFrame(frame));
        simulator.advance(sim::SimDuration{0});
        return simulator.takeOutput();
    }
    test::Bytes elapse(std::chrono::milliseconds step) override {
        simulator.advance(step);
        return simulator.takeOutput();
    }

    sim::FurnaceSimulator simulator;
};

sim::SimulatorConfig unpaced() {
    sim::SimulatorConfig config;
    config.timing.paced = false;
    return config;
}

class SupervisionSimulatorTest : public test::Supervised {
protected:
    void SetUp() override {
        livingFurnaces.push_back(&furnace);
        startWithFurnaceOnCom(furnace);
        ticks(2);
    }

    sim::ControllerMode simMode() const { return furnace.simulator.snapshot().mode; }

    SimulatedFurnace furnace{unpaced()};
};

TEST_F(SupervisionSimulatorTest, theSimulatedFurnaceIsIdentifiedAndPolled) {
    EXPECT_EQ(currentStatusText(link, Language::English), "KRN 2.0 STUDIO v: 2.15");
    EXPECT_EQ(link.status().serialNumber, 230417u);
    EXPECT_TRUE(link.status().modeReceived);
    EXPECT_EQ(poll.packetErrorText(), "PacketERR=0");
}

TEST_F(SupervisionSimulatorTest, anUnpluggedFurnaceIsGivenUpAndFoundAgainWhenPluggedBack) {
    portDialog.choice = {PortDialogResult::Cancel, {}};
    furnace.simulator.unplug();
    ticks(16);
    runFor(FurnaceSearch::probeWait);
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(logCount(" Потеряна связь с КРН"), 1);
    EXPECT_EQ(portDialog.execs, 1);
    EXPECT_EQ(logCount(" Порт не выбран."), 1);

    furnace.simulator.replug();
    ticks(17);
    runFor(FurnaceSearch::probeWait);
    EXPECT_TRUE(link.isOpen());
    ticks(2);
    EXPECT_EQ(poll.packetErrorText(), "PacketERR=0");
    EXPECT_EQ(link.phase(), LinkPhase::Polling);
    EXPECT_EQ(portDialog.execs, 1);
}

TEST_F(SupervisionSimulatorTest, anErrorOfTheFurnaceIsShownOnceAndTheStopEndsIt) {
    furnace.simulator.raiseError(14);
    dialogs.whileOpen = [this](const DialogMessage&) {
        ticks(3);
    };
    ticks(3);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "#14\nОбрыв термопары");
    ticks(3);
    EXPECT_EQ(simMode(), sim::ControllerMode::Support);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(link.status().mode, 0);
}

TEST_F(SupervisionSimulatorTest, nightModeAskedOfTheFurnaceEndsWithTheChamberOpening) {
    link.raise(Request::NightMode);
    ticks(3);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text, "Снимите работу!");
    ticks(2);
    EXPECT_NE(simMode(), sim::ControllerMode::Night);
    const sim::ChamberState chamber = furnace.simulator.snapshot().chamber;
    EXPECT_TRUE(chamber == sim::ChamberState::Opening || chamber == sim::ChamberState::Opened);
}

} // namespace
} // namespace krn
