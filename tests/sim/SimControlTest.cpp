#include "sim/SimControl.h"

#include "SimHarness.h"
#include "sim/ControllerProtocol.h"

#include <gtest/gtest.h>

namespace krn::sim::test {
namespace {

class Trainer : public ::testing::Test {
protected:
    SimHarness harness;
    SimControl control{harness.sim};
};

TEST_F(Trainer, raisesAndClearsErrors) {
    control.execute("error 14");
    EXPECT_EQ(harness.ask(command::readMode), (Bytes{26, 14, 0}));
    EXPECT_EQ(control.execute("clear"), "stopped");
    EXPECT_EQ(harness.ask(command::readMode), (Bytes{0, 0, 0}));
    EXPECT_EQ(control.execute("error 300"), "error needs a number 0..255");
}

TEST_F(Trainer, switchesLinkFaults) {
    control.execute("drop 0.5");
    control.execute("corrupt 0.25");
    control.execute("delay 120");
    EXPECT_EQ(harness.sim.faults().dropShare, 0.5);
    EXPECT_EQ(harness.sim.faults().corruptShare, 0.25);
    EXPECT_EQ(harness.sim.faults().replyDelay, std::chrono::milliseconds(120));
    control.execute("silent on");
    EXPECT_FALSE(harness.exchange(command::identify, {}, 1s).has_value());
    control.execute("silent off");
    control.execute("drop 0");
    control.execute("corrupt 0");
    EXPECT_TRUE(harness.exchange(command::identify, {}, 1s).has_value());
    EXPECT_EQ(control.execute("drop lots"), "drop needs a share 0..1");
}

TEST_F(Trainer, pullsTheCableForAWhile) {
    control.execute("unplug 3");
    EXPECT_FALSE(harness.sim.plugged());
    harness.sim.advance(3s);
    EXPECT_TRUE(harness.sim.plugged());
    control.execute("unplug");
    harness.sim.advance(1h);
    EXPECT_FALSE(harness.sim.plugged());
    control.execute("replug");
    EXPECT_TRUE(harness.sim.plugged());
}

TEST_F(Trainer, startsFromThePanelAndShowsTheState) {
    EXPECT_EQ(control.execute("panel-start"), "no such program to start");
    EXPECT_EQ(control.execute("panel-start 7"), "no such program to start");
    EXPECT_NE(control.execute("status").find("mode 0 (support)"), std::string::npos);
    EXPECT_EQ(control.execute("library"), "no library stored");
}

TEST_F(Trainer, showsTheStoredLibraryInUtf8) {
    Bytes block(19, 0);
    const std::string cyrillicName = "\xC4\xE5\xED\xF2\xE8\xED"; // "Дентин" in Windows-1251
    std::copy(cyrillicName.begin(), cyrillicName.end(), block.begin());
    block.push_back(1);
    block.resize(66, 0);
    harness.ask(command::massChunk, block);
    Bytes layers(19, 0);
    layers[0] = 'B';
    layers.push_back(1);
    layers.resize(66, 0);
    harness.ask(command::layerChunk, layers);
    EXPECT_EQ(control.execute("library"), "mass \"Дентин\": [0] \"B\" (no record)\n0 records");
}

TEST_F(Trainer, unknownWordsGetTheHelpAndQuitEnds) {
    EXPECT_NE(control.execute("fly").find("commands:"), std::string::npos);
    EXPECT_EQ(control.execute("   "), "");
    EXPECT_FALSE(control.quitRequested());
    control.execute("quit");
    EXPECT_TRUE(control.quitRequested());
}

} // namespace
} // namespace krn::sim::test
