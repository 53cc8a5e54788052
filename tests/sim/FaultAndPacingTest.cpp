#include "SimHarness.h"
#include "sim/ControllerProtocol.h"

#include <gtest/gtest.h>
#include <vector>

namespace krn::sim::test {
namespace {

// Sends `count` identify commands, each given 50 ms, and records which got a good reply.
std::vector<bool> answered(SimHarness& harness, int count) {
    std::vector<bool> result;
    for (int i = 0; i < count; ++i)
        result.push_back(harness.exchange(command::identify, {}, 50ms).has_value());
    return result;
}

SimulatorConfig withFaults(const FaultSettings& faults, std::uint64_t seed = 7) {
    SimulatorConfig config = unpacedConfig();
    config.faults = faults;
    config.seed = seed;
    return config;
}

TEST(Faults, dropsAboutTheAskedShareReproduciblyForASeed) {
    SimHarness first(withFaults({.dropShare = 0.3}));
    SimHarness again(withFaults({.dropShare = 0.3}));
    SimHarness other(withFaults({.dropShare = 0.3}, 8));
    const auto pattern = answered(first, 1000);
    const auto lost = std::count(pattern.begin(), pattern.end(), false);
    EXPECT_GT(lost, 240);
    EXPECT_LT(lost, 360);
    EXPECT_EQ(first.sim.counters().repliesDropped, static_cast<std::uint32_t>(lost));
    EXPECT_EQ(answered(again, 1000), pattern);
    EXPECT_NE(answered(other, 1000), pattern);
}

TEST(Faults, corruptedRepliesFailOnlyTheirChecksum) {
    SimHarness harness(withFaults({.corruptShare = 1.0}));
    for (std::uint8_t code :
         {command::identify, command::readStatus, command::readControllerParams, command::stopMode})
        EXPECT_FALSE(harness.exchange(code).has_value());
    EXPECT_EQ(harness.receiver.counters().badChecksum, 4u);
    EXPECT_EQ(harness.receiver.counters().goodFrames, 0u);
    EXPECT_EQ(harness.receiver.counters().cutShort, 0u);

    harness.sim.setFaults({.corruptShare = 0.5});
    const auto pattern = answered(harness, 400);
    const auto good = std::count(pattern.begin(), pattern.end(), true);
    EXPECT_GT(good, 150);
    EXPECT_LT(good, 250);
}

TEST(Faults, delayedRepliesComeLate) {
    SimHarness harness(withFaults({.replyDelay = 900ms}));
    EXPECT_FALSE(harness.exchange(command::identify, {}, 899ms).has_value());
    EXPECT_TRUE(harness.awaitReply(2ms).has_value());
}

TEST(Faults, aSilentControllerIgnoresCommandsUntilItSpeaksAgain) {
    SimHarness harness(withFaults({.silent = true}));
    EXPECT_FALSE(harness.exchange(command::driveChamber, {2}).has_value());
    harness.sim.advance(15s);
    EXPECT_EQ(harness.sim.snapshot().chamber, ChamberState::Closed);
    EXPECT_EQ(harness.sim.counters().commandsIgnored, 1u);
    harness.sim.setFaults({});
    EXPECT_TRUE(harness.exchange(command::identify).has_value());
}

TEST(Faults, anErrorNumberIsReportedInErrorMode) {
    SimHarness harness;
    harness.sim.raiseError(9);
    EXPECT_EQ(harness.ask(command::readMode), (Bytes{26, 9, 0}));
    harness.sim.advance(1min);
    EXPECT_EQ(harness.ask(command::readMode), (Bytes{26, 9, 0}));
}

TEST(Faults, unpluggedControllerHearsAndSaysNothingUntilReplugged) {
    SimHarness harness;
    harness.sim.receive(encodeFrame(makeFrame(command::identify)));
    harness.sim.unplug();
    EXPECT_FALSE(harness.awaitReply(100ms).has_value()); // the reply on its way is lost
    EXPECT_FALSE(harness.exchange(command::identify).has_value());
    EXPECT_GT(harness.sim.counters().bytesDiscarded, 0u);
    harness.sim.replug();
    EXPECT_TRUE(harness.exchange(command::identify).has_value());

    harness.sim.unplug(5s);
    harness.sim.advance(4s);
    EXPECT_FALSE(harness.sim.plugged());
    harness.sim.advance(1s);
    EXPECT_TRUE(harness.sim.plugged());
    EXPECT_TRUE(harness.exchange(command::identify).has_value());
}

TEST(Pacing, replyBytesFollowOneAnotherAtNineThousandSixHundredBaud) {
    SimulatorConfig config; // paced by default
    FurnaceSimulator sim(config);
    std::vector<TimedByte> bytes;
    sim.setOutputHandler([&bytes](const TimedByte& b) { bytes.push_back(b); });
    sim.advance(10ms);
    const SimDuration sentAt = sim.now();
    sim.receive(encodeFrame(makeFrame(command::identify)));
    sim.receive(encodeFrame(makeFrame(command::readMode)));
    sim.advance(40ms);
    ASSERT_EQ(bytes.size(), 15u + 8u); // 10 + 5 framing bytes, then 3 + 5
    EXPECT_EQ(bytes.front().due, sentAt + config.timing.responseLatency + config.timing.byteTime);
    for (std::size_t i = 1; i < bytes.size(); ++i)
        EXPECT_EQ(bytes[i].due - bytes[i - 1].due, config.timing.byteTime) << "byte " << i;
    EXPECT_TRUE(sim.takeOutput().empty()); // all went to the handler
}

TEST(Pacing, anUnpacedLineDeliversAWholeReplyAtOnce) {
    FurnaceSimulator sim(unpacedConfig());
    sim.receive(encodeFrame(makeFrame(command::readControllerParams)));
    EXPECT_EQ(sim.nextOutputDue(), sim.now());
    sim.advance(SimDuration{0});
    EXPECT_GE(sim.takeOutput().size(), 43u);
}

} // namespace
} // namespace krn::sim::test
