/*
 * Checks the faults the simulator injects on purpose and the way it paces its output. Random
 * faults (drop and corrupt shares, reply delay, silence) come from SimulatorConfig.faults plus a
 * seed, can be replaced mid-run with setFaults, and are measured through the simulator's and the
 * harness receiver's counters. Named faults target a particular command, record or chunk and are
 * armed and cleared through namedFaults(). The pacing tests use a bare FurnaceSimulator and look
 * at the due time of each output byte.
 */
#include "SimHarness.h"
#include "sim/ControllerProtocol.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace krn::sim::test {
namespace {

// Sends `count` identify commands, each given 50 ms, and records which got a good reply.
std::vector<bool> answered(SimHarness& harness, int count) {
    // Each identify gets 50 ms of simulated waiting; a dropped or spoiled reply shows as false.
    std::vector<bool> result;
    for (int i = 0; i < count; ++i)
        result.push_back(harness.exchange(command::kIdentify, {}, 50ms).has_value());
    return result;
}

// Starts from the unpaced config so replies come at once, then sets the faults and a seed (7
// unless given).
SimulatorConfig withFaults(const FaultSettings& faults, std::uint64_t seed = 7) {
    SimulatorConfig config = unpacedConfig();
    config.faults = faults;
    config.seed = seed;
    return config;
}

TEST(Faults, dropsAboutTheAskedShareReproduciblyForASeed) {
    // The same faults and seed in two harnesses must give the same answered pattern, and seed 8 a
    // different one.
    SimHarness first(withFaults({.dropShare = 0.3}));
    SimHarness again(withFaults({.dropShare = 0.3}));
    SimHarness other(withFaults({.dropShare = 0.3}, 8));
    const auto pattern = answered(first, 1000);
    const auto lost = std::count(pattern.begin(), pattern.end(), false);
    // 30% of 1000 is 300; the test allows anything from 240 to 360 lost.
    EXPECT_GT(lost, 240);
    EXPECT_LT(lost, 360);
    // Every reply lost here is counted as dropped by the simulator.
    EXPECT_EQ(first.sim.counters().repliesDropped, static_cast<std::uint32_t>(lost));
    EXPECT_EQ(answered(again, 1000), pattern);
    EXPECT_NE(answered(other, 1000), pattern);
}

TEST(Faults, corruptedRepliesFailOnlyTheirChecksum) {
    SimHarness harness(withFaults({.corruptShare = 1.0}));
    // With share 1.0 every reply is spoiled. The receiver sees whole frames with bad checksums,
    // none cut short and none good, so corruption leaves the frame length alone.
    for (std::uint8_t code : {command::kIdentify, command::kReadStatus,
                              command::kReadControllerParams, command::kStopMode})
        EXPECT_FALSE(harness.exchange(code).has_value());
    EXPECT_EQ(harness.receiver.counters().badChecksum, 4u);
    EXPECT_EQ(harness.receiver.counters().goodFrames, 0u);
    EXPECT_EQ(harness.receiver.counters().cutShort, 0u);

    // Faults can be replaced mid-run. Half of 400 is 200, and the test allows 150 to 250 good
    // replies.
    harness.sim.setFaults({.corruptShare = 0.5});
    const auto pattern = answered(harness, 400);
    const auto good = std::count(pattern.begin(), pattern.end(), true);
    EXPECT_GT(good, 150);
    EXPECT_LT(good, 250);
}

TEST(Faults, delayedRepliesComeLate) {
    SimHarness harness(withFaults({.replyDelay = 900ms}));
    // The reply is not there after 899 ms but arrives within 2 ms more, so it lands between 899
    // and 901 ms after the command.
    EXPECT_FALSE(harness.exchange(command::kIdentify, {}, 899ms).has_value());
    EXPECT_TRUE(harness.awaitReply(2ms).has_value());
}

TEST(Faults, aSilentControllerIgnoresCommandsUntilItSpeaksAgain) {
    SimHarness harness(withFaults({.silent = true}));
    // A silent controller neither answers nor obeys: 15 s later the chamber is still closed, and
    // the ignored command is counted.
    EXPECT_FALSE(harness.exchange(command::kDriveChamber, {2}).has_value());
    harness.sim.advance(15s);
    EXPECT_EQ(harness.sim.snapshot().chamber, ChamberState::Closed);
    EXPECT_EQ(harness.sim.counters().commandsIgnored, 1u);
    // An empty FaultSettings restores normal replies.
    harness.sim.setFaults({});
    EXPECT_TRUE(harness.exchange(command::kIdentify).has_value());
}

TEST(Faults, anErrorNumberIsReportedInErrorMode) {
    SimHarness harness;
    harness.sim.raiseError(9);
    // Mode 26 carries error number 9 in its second byte. A minute later the reply is unchanged, so
    // the error stays raised.
    EXPECT_EQ(harness.ask(command::kReadMode), (Bytes{26, 9, 0}));
    harness.sim.advance(1min);
    EXPECT_EQ(harness.ask(command::kReadMode), (Bytes{26, 9, 0}));
}

TEST(Faults, unpluggedControllerHearsAndSaysNothingUntilReplugged) {
    SimHarness harness;
    // The frame is received but time is not advanced, so its reply is still queued when the line
    // is unplugged.
    harness.sim.receive(encodeFrame(makeFrame(command::kIdentify)));
    harness.sim.unplug();
    EXPECT_FALSE(harness.awaitReply(100ms).has_value()); // the reply on its way is lost
    EXPECT_FALSE(harness.exchange(command::kIdentify).has_value());
    // Bytes arriving while unplugged are counted as discarded.
    EXPECT_GT(harness.sim.counters().bytesDiscarded, 0u);
    harness.sim.replug();
    EXPECT_TRUE(harness.exchange(command::kIdentify).has_value());

    // A timed unplug lasts exactly 5 s: the line is still out at 4 s and back at 5 s.
    harness.sim.unplug(5s);
    harness.sim.advance(4s);
    EXPECT_FALSE(harness.sim.plugged());
    harness.sim.advance(1s);
    EXPECT_TRUE(harness.sim.plugged());
    EXPECT_TRUE(harness.exchange(command::kIdentify).has_value());
}

TEST(NamedFaults, noReplyLosesTheNamedCommandsRepliesOnceOrAlways) {
    struct Case {
        Times times;
        std::vector<bool> answered;
    };
    for (const Case& c :
         {Case{Times::Once, {false, true, true}}, Case{Times::Always, {false, false, false}}}) {
        // An identify before each read shows the fault hits only the named command. Once loses
        // just the first read-mode reply; Always loses all three.
        SCOPED_TRACE(c.times == Times::Once ? "once" : "always");
        SimHarness harness;
        harness.sim.namedFaults().dropReplyTo(command::kReadMode, c.times);
        std::vector<bool> answered;
        for (std::size_t i = 0; i < c.answered.size(); ++i) {
            EXPECT_TRUE(harness.exchange(command::kIdentify).has_value());
            answered.push_back(harness.exchange(command::kReadMode).has_value());
        }
        EXPECT_EQ(answered, c.answered);
        // Each reply lost this way also counts in repliesDropped.
        EXPECT_EQ(harness.sim.counters().repliesDropped,
                  static_cast<std::uint32_t>(std::count(answered.begin(), answered.end(), false)));
    }
}

TEST(NamedFaults, aCommandWhoseReplyIsLostIsStillCarriedOut) {
    SimHarness harness;
    harness.sim.namedFaults().dropReplyTo(command::kDriveChamber, Times::Always);
    // The drive command's reply is lost, but the chamber still opens within 15 s.
    EXPECT_FALSE(harness.exchange(command::kDriveChamber, {2}).has_value());
    harness.sim.advance(15s);
    EXPECT_EQ(harness.sim.snapshot().chamber, ChamberState::Opened);

    // Clearing the NoReply kind brings the drive replies back.
    harness.sim.namedFaults().clear(NamedFault::NoReply);
    EXPECT_EQ(harness.ask(command::kDriveChamber, {1}), Bytes{1});
}

TEST(NamedFaults, aWrongChecksumSpoilsOnlyTheChecksumOfTheNextReplySent) {
    SimHarness harness;
    SimHarness twin; // the same controller without the fault
    harness.sim.namedFaults().dropReplyTo(command::kIdentify, Times::Once);
    harness.sim.namedFaults().corruptNextReply();
    // A dropped reply is never sent, so it does not use up the checksum fault, which stays armed.
    EXPECT_FALSE(harness.exchange(command::kIdentify).has_value()); // lost: the fault waits
    EXPECT_TRUE(harness.sim.namedFaults().corruptsNextReply());

    // Feeding the frame straight in and advancing 1 ms lets each simulator put its read-mode reply
    // into its output buffer. The twin gets the same input, so its output is the unspoiled
    // reference.
    for (SimHarness* h : {&harness, &twin}) {
        h->sim.receive(encodeFrame(makeFrame(command::kReadMode)));
        h->sim.advance(1ms);
    }
    const Bytes spoiled = harness.sim.takeOutput();
    const Bytes good = twin.sim.takeOutput();
    ASSERT_EQ(spoiled.size(), good.size());
    ASSERT_FALSE(good.empty());
    // All bytes but the last match and the last differs, so only the final checksum byte is
    // changed.
    EXPECT_TRUE(std::equal(good.begin(), good.end() - 1, spoiled.begin()));
    EXPECT_NE(spoiled.back(), good.back());
    for (std::uint8_t byte : spoiled)
        EXPECT_FALSE(harness.receiver.feed(byte));
    EXPECT_EQ(harness.receiver.counters().badChecksum, 1u);
    EXPECT_EQ(harness.receiver.counters().cutShort, 0u);
    EXPECT_EQ(harness.sim.counters().repliesCorrupted, 1u);

    // The fault was used up, so the next read-mode reply is good.
    EXPECT_TRUE(harness.exchange(command::kReadMode).has_value()); // one reply only
}

// Maps what NamedFaults reports back to the kinds it has armed: a non-empty list, a set flag or a
// set error each count as that kind being armed.
std::set<NamedFault> armedKinds(const NamedFaults& faults) {
    std::set<NamedFault> kinds;
    if (!faults.droppedReplies().empty())
        kinds.insert(NamedFault::NoReply);
    if (!faults.refusedRecords().empty())
        kinds.insert(NamedFault::RefuseRecord);
    if (!faults.repeatedChunks().empty())
        kinds.insert(NamedFault::RepeatChunk);
    if (faults.corruptsNextReply())
        kinds.insert(NamedFault::BadChecksum);
    if (faults.programError())
        kinds.insert(NamedFault::ErrorAt);
    return kinds;
}

TEST(NamedFaults, clearingOneKindLeavesTheOthersArmed) {
    const std::set<NamedFault> all{NamedFault::NoReply, NamedFault::RefuseRecord,
                                   NamedFault::RepeatChunk, NamedFault::BadChecksum,
                                   NamedFault::ErrorAt};
    const auto armAll = [](NamedFaults& faults) {
        faults.dropReplyTo(command::kReadStatus, Times::Always);
        faults.refuseRecord(2);
        faults.repeatChunk(4);
        faults.corruptNextReply();
        faults.errorAt(30s, 7);
    };
    // For each kind, a fresh NamedFaults has all five armed, that kind is cleared, and the other
    // four must stay armed. clearAll then empties every kind.
    for (NamedFault kind : all) {
        SCOPED_TRACE(static_cast<int>(kind));
        NamedFaults faults;
        armAll(faults);
        ASSERT_EQ(armedKinds(faults), all);
        faults.clear(kind);
        std::set<NamedFault> rest = all;
        rest.erase(kind);
        EXPECT_EQ(armedKinds(faults), rest);
    }
    NamedFaults faults;
    armAll(faults);
    faults.clearAll();
    EXPECT_TRUE(armedKinds(faults).empty());
}

TEST(Pacing, replyBytesFollowOneAnotherAtNineThousandSixHundredBaud) {
    SimulatorConfig config; // paced by default
    FurnaceSimulator sim(config);
    std::vector<TimedByte> bytes;
    sim.setOutputHandler([&bytes](const TimedByte& b) { bytes.push_back(b); });
    // Time is advanced first so sentAt is not zero, which ties the due times to when the frames
    // arrive.
    sim.advance(10ms);
    const SimDuration sentAt = sim.now();
    sim.receive(encodeFrame(makeFrame(command::kIdentify)));
    sim.receive(encodeFrame(makeFrame(command::kReadMode)));
    sim.advance(40ms);
    ASSERT_EQ(bytes.size(), 15u + 8u); // 10 + 5 framing bytes, then 3 + 5
    // The first byte is due after the response latency plus one byte time. Every later byte
    // follows exactly one byte time after the one before, including across the boundary between
    // the two replies.
    EXPECT_EQ(bytes.front().due, sentAt + config.timing.responseLatency + config.timing.byteTime);
    for (std::size_t i = 1; i < bytes.size(); ++i)
        EXPECT_EQ(bytes[i].due - bytes[i - 1].due, config.timing.byteTime) << "byte " << i;
    EXPECT_TRUE(sim.takeOutput().empty()); // all went to the handler
}

TEST(Pacing, anUnpacedLineDeliversAWholeReplyAtOnce) {
    FurnaceSimulator sim(unpacedConfig());
    sim.receive(encodeFrame(makeFrame(command::kReadControllerParams)));
    // On an unpaced line, output is due at the moment the command is received, and a zero advance
    // delivers it.
    EXPECT_EQ(sim.nextOutputDue(), sim.now());
    sim.advance(SimDuration{0});
    // The 43 bytes are the parameter reply plus its 5 framing bytes.
    EXPECT_GE(sim.takeOutput().size(), 43u);
}

} // namespace
} // namespace krn::sim::test
