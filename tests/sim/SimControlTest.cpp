/*
 * Drives SimControl's text commands against a FurnaceSimulator held inside a SimHarness, and
 * checks each command two ways: by the text answer, and by what the simulator then reports over
 * its command protocol or through its own accessors. A malformed command gets a syntax answer and
 * changes nothing. Simulated time is moved only by explicit advance calls, so timed effects such
 * as unplugging, pausing, leaks and broken units are checked at exact simulated instants.
 */
#include "sim/SimControl.h"

#include "SimHarness.h"
#include "StepProgramBytes.h"
#include "sim/ControllerProtocol.h"
#include "sim/ParameterBlock.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace krn::sim::test {
namespace {

// The low three bits of the status state byte hold the chamber's state. The tests read 3 there for
// a closed chamber, 2 while opening and 4 once opened.
constexpr std::uint8_t kChamberMask = 0x07;
constexpr std::uint8_t kVacuumFaultBit = 0x10;
constexpr std::uint8_t kLowVacuumBit = 0x80;

// harness is declared before control, so the simulator exists when control is built on it;
// swapping the two members would hand SimControl a simulator not yet constructed.
class Trainer : public ::testing::Test {
protected:
    // ask returns an empty payload when no reply came, so at() throws and the test fails instead
    // of reading a stale value.
    std::uint8_t stateBits() { return harness.ask(command::kReadStatus).at(3); }
    std::uint8_t vacuum() { return harness.ask(command::kReadStatus).at(2); }

    SimHarness harness;
    SimControl control{harness.sim};
};

TEST_F(Trainer, raisesAndClearsErrors) {
    // After error 14 the mode reply carries 26 in its first byte and the error number in its
    // second.
    control.execute("error 14");
    EXPECT_EQ(harness.ask(command::kReadMode), (Bytes{26, 14, 0}));
    EXPECT_EQ(control.execute("clear"), "stopped");
    EXPECT_EQ(harness.ask(command::kReadMode), (Bytes{0, 0, 0}));
    // The error number must fit a byte, so 300 is refused.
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
    EXPECT_FALSE(harness.exchange(command::kIdentify, {}, 1s).has_value());
    control.execute("silent off");
    // Drop and corrupt are reset as well as silent, because a reply lost or damaged by chance
    // would make the next expectation fail at random.
    control.execute("drop 0");
    control.execute("corrupt 0");
    EXPECT_TRUE(harness.exchange(command::kIdentify, {}, 1s).has_value());
    EXPECT_EQ(control.execute("drop lots"), "drop needs a share 0..1");
}

TEST_F(Trainer, pullsTheCableForAWhile) {
    // With a number, the cable comes back by itself after that many simulated seconds. Without one
    // it stays out until replug, even after an hour.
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
    // With no program stored, panel-start refuses both with and without a number.
    EXPECT_EQ(control.execute("panel-start"), "no such program to start");
    EXPECT_EQ(control.execute("panel-start 7"), "no such program to start");
    EXPECT_NE(control.execute("status").find("mode 0 (support)"), std::string::npos);
    EXPECT_EQ(control.execute("library"), "no library stored");
}

TEST_F(Trainer, pausesAndResumesTheRunningProgramAsThePanelKeyDoes) {
    EXPECT_EQ(control.execute("panel-pause"), "no program running to pause");
    // The program starts at once, and its reply payload of 1 means it was accepted. Its zone time
    // is used as a clock that pausing should freeze.
    const Bytes longHold = stepProgram(0, 0, 0, 0, {{0x5000, 600}, {0x8000, 0}});
    ASSERT_EQ(harness.ask(command::kSendFiringProgramAndStart, longHold), Bytes{1});
    EXPECT_EQ(control.execute("panel-pause now"), "panel-pause takes no value");
    // The refused panel-pause left the mode reply at {32, 0, 0}, so a bad argument has no effect.
    EXPECT_EQ(harness.ask(command::kReadMode), (Bytes{32, 0, 0}));

    EXPECT_EQ(control.execute("panel-pause"), "program paused");
    EXPECT_EQ(harness.ask(command::kReadMode), (Bytes{32, 0, 1}));
    const std::uint16_t frozen = u16At(harness.ask(command::kReadZoneTime), 0);
    harness.sim.advance(30s);
    EXPECT_EQ(u16At(harness.ask(command::kReadZoneTime), 0), frozen);
    EXPECT_NE(control.execute("status").find("error 0 paused"), std::string::npos);

    EXPECT_EQ(control.execute("panel-pause"), "program resumed");
    EXPECT_EQ(harness.ask(command::kReadMode), (Bytes{32, 0, 0}));
    harness.sim.advance(10s);
    // After resuming, the zone time continues from where it froze: it grows by the 10 s advanced,
    // within 1 for rounding, and not by the 30 s spent paused.
    EXPECT_NEAR(u16At(harness.ask(command::kReadZoneTime), 0), frozen + 10, 1);
}

TEST_F(Trainer, statusSaysStandbyArmedAfterAStandByDuringAProgram) {
    EXPECT_EQ(control.execute("status").find("standby armed"), std::string::npos);
    const Bytes longHold = stepProgram(0, 0, 0, 0, {{0x5000, 600}, {0x8000, 0}});
    ASSERT_EQ(harness.ask(command::kSendFiringProgramAndStart, longHold), Bytes{1});
    harness.ask(command::kStandBy);
    EXPECT_NE(control.execute("status").find("\nstandby armed"), std::string::npos);
    // StandBy toggles: the first one during a program arms it, and this second one removes the
    // status line again.
    harness.ask(command::kStandBy); // a second StandBy disarms it
    EXPECT_EQ(control.execute("status").find("standby armed"), std::string::npos);
}

TEST_F(Trainer, vacuumAlarmsSetAndClearTheirStateBits) {
    struct Case {
        const char* line;
        std::uint8_t bits; // of the two alarm bits, after the line
        const char* listed;
    };
    // The cases run in order and build on one another: each line's expected bits assume the lines
    // before it. The status lists only the alarms still on, joined with ", ", and the vacuum line
    // disappears once both are off.
    for (const Case& c :
         {Case{"vacuum-fault on", kVacuumFaultBit, "vacuum-fault on"},
          Case{"low-vacuum on", kVacuumFaultBit | kLowVacuumBit, "vacuum-fault on, low-vacuum on"},
          Case{"vacuum-fault off", kLowVacuumBit, "low-vacuum on"},
          Case{"low-vacuum off", 0, nullptr}}) {
        EXPECT_EQ(control.execute(c.line), c.line);
        EXPECT_EQ(stateBits() & (kVacuumFaultBit | kLowVacuumBit), c.bits) << c.line;
        const std::string status = control.execute("status");
        if (c.listed)
            EXPECT_NE(status.find("\nvacuum: " + std::string(c.listed)), std::string::npos)
                << c.line;
        else
            EXPECT_EQ(status.find("\nvacuum:"), std::string::npos) << c.line;
    }
    EXPECT_EQ(stateBits() & kChamberMask, 3); // the chamber's state stays closed beside them
}

TEST_F(Trainer, aLeakKeepsTheVacuumBelowItsLimitUntilSealed) {
    // The pump must be running for the vacuum to rise at all. A payload of 1 in the reply means
    // the switch was accepted.
    ASSERT_EQ(harness.ask(command::kSwitchPump, {1}), Bytes{1});
    EXPECT_EQ(control.execute("leak 60"), "leak: the pump reaches at most 60%");
    harness.sim.advance(2min);
    // After two minutes the vacuum settles just under the leak limit: below 60 but at least 58.
    EXPECT_LT(vacuum(), 60);
    EXPECT_GE(vacuum(), 58);
    EXPECT_NE(control.execute("status").find("\nvacuum: leak 60"), std::string::npos);

    EXPECT_EQ(control.execute("leak 30"), "leak: the pump reaches at most 30%");
    harness.sim.advance(2min);
    // Lowering the limit pulls an existing vacuum down to the new limit, not only the future rise.
    EXPECT_LE(vacuum(), 30); // a vacuum above the new limit falls to it

    // 100 is the sealed case: it removes the leak, so the vacuum climbs freely and the status line
    // goes away.
    EXPECT_EQ(control.execute("leak 100"), "leak sealed");
    harness.sim.advance(2min);
    EXPECT_GE(vacuum(), 90);
    EXPECT_EQ(control.execute("status").find("\nvacuum:"), std::string::npos);
}

TEST_F(Trainer, refusesMalformedVacuumCommandsAndChangesNothing) {
    struct Case {
        const char* line;
        const char* answer;
    };
    const char* leak = "leak needs a percent 0..100";
    // Missing, extra, non-keyword and out-of-range arguments all get the command's own syntax
    // line. "leak 50%" shows that a trailing sign is refused rather than ignored.
    for (const Case& c :
         {Case{"vacuum-fault", "vacuum-fault on|off"},
          Case{"vacuum-fault yes", "vacuum-fault on|off"},
          Case{"vacuum-fault on off", "vacuum-fault on|off"},
          Case{"low-vacuum 1", "low-vacuum on|off"}, Case{"leak", leak}, Case{"leak 101", leak},
          Case{"leak -1", leak}, Case{"leak 50%", leak}, Case{"leak 50 60", leak}})
        EXPECT_EQ(control.execute(c.line), c.answer) << c.line;
    EXPECT_EQ(stateBits() & (kVacuumFaultBit | kLowVacuumBit), 0);
    EXPECT_EQ(control.execute("status").find("\nvacuum:"), std::string::npos);
    // A vacuum of at least 90 two minutes after switching the pump on proves none of the refused
    // leak lines set a limit.
    ASSERT_EQ(harness.ask(command::kSwitchPump, {1}), Bytes{1});
    harness.sim.advance(2min);
    EXPECT_GE(vacuum(), 90); // no leak was set
}

TEST_F(Trainer, showsTheStoredLibraryInUtf8) {
    // Each chunk is 66 bytes: a 19-byte name field, zero-padded, then a byte 1 at offset 19, then
    // zero padding.
    Bytes block(19, 0);
    const std::string cyrillicName = "\xC4\xE5\xED\xF2\xE8\xED"; // "Дентин" in Windows-1251
    std::copy(cyrillicName.begin(), cyrillicName.end(), block.begin());
    block.push_back(1);
    block.resize(66, 0);
    harness.ask(command::kMassChunk, block);
    Bytes layers(19, 0);
    layers[0] = 'B';
    layers.push_back(1);
    layers.resize(66, 0);
    harness.ask(command::kLayerChunk, layers);
    // The library view shows the mass name converted to UTF-8, its layer named B at index 0 with
    // no record, and a record count of 0.
    EXPECT_EQ(control.execute("library"), "mass \"Дентин\": [0] \"B\" (no record)\n0 records");
}

TEST_F(Trainer, armsNamedFaultsAndListsThemInTheStatus) {
    struct Case {
        const char* line;
        const char* answer;
    };
    // Repeated spaces between words are tolerated, and the answer echoes the fault in one
    // normalised form.
    for (const Case& c : {Case{"no-reply 3 once", "no-reply 3 once armed"},
                          Case{"no-reply  99   always ", "no-reply 99 always armed"},
                          Case{"refuse-record 2", "refuse-record 2 armed"},
                          Case{"repeat-chunk 4", "repeat-chunk 4 armed"},
                          Case{"bad-checksum", "bad-checksum armed"},
                          Case{"error-at 2.5 7", "error-at 2.5 7 armed"}})
        EXPECT_EQ(control.execute(c.line), c.answer) << c.line;

    const NamedFaults& faults = harness.sim.namedFaults();
    EXPECT_EQ(faults.droppedReplies(),
              (std::map<std::uint8_t, Times>{{3, Times::Once}, {99, Times::Always}}));
    EXPECT_EQ(faults.refusedRecords(), std::set<std::uint32_t>{2});
    EXPECT_EQ(faults.repeatedChunks(), std::set<std::uint32_t>{4});
    EXPECT_TRUE(faults.corruptsNextReply());
    ASSERT_TRUE(faults.programError().has_value());
    // The seconds are taken as a fraction: 2.5 becomes 2500 ms.
    EXPECT_EQ(faults.programError()->at, 2500ms);
    EXPECT_EQ(faults.programError()->number, 7);
    // The status lists armed faults on one line, in the order they were armed here, and each
    // no-reply entry keeps its once or always.
    EXPECT_NE(control.execute("status").find("\narmed: no-reply 3 once, no-reply 99 always, "
                                             "refuse-record 2, repeat-chunk 4, bad-checksum, "
                                             "error-at 2.5 7"),
              std::string::npos);
}

TEST_F(Trainer, refusesMalformedNamedFaultsWithTheirSyntax) {
    struct Case {
        const char* line;
        const char* answer;
    };
    const char* noReply = "no-reply needs a command code 1..254 and once or always";
    const char* errorAt = "error-at needs seconds 0..1000000 and an error number 0..255";
    const char* disarm =
        "disarm needs no-reply, refuse-record, repeat-chunk, bad-checksum, error-at or all";
    // Each kind of fault rejects missing, extra, non-numeric and out-of-range values with its own
    // syntax. Codes 0 and 255 fall outside 1..254, and 256 is past the error byte.
    for (const Case& c :
         {Case{"no-reply", noReply}, Case{"no-reply 3", noReply}, Case{"no-reply 0 once", noReply},
          Case{"no-reply 255 always", noReply}, Case{"no-reply 3 twice", noReply},
          Case{"no-reply 3 once always", noReply},
          Case{"refuse-record 0", "refuse-record needs a record number 1..65535"},
          Case{"refuse-record", "refuse-record needs a record number 1..65535"},
          Case{"repeat-chunk x", "repeat-chunk needs a chunk number 1..65535"},
          Case{"repeat-chunk 2 3", "repeat-chunk needs a chunk number 1..65535"},
          Case{"bad-checksum 2", "bad-checksum takes no value"}, Case{"error-at 30", errorAt},
          Case{"error-at -1 7", errorAt}, Case{"error-at 30 256", errorAt},
          Case{"error-at soon 7", errorAt}, Case{"disarm", disarm},
          Case{"disarm everything", disarm}})
        EXPECT_EQ(control.execute(c.line), c.answer) << c.line;
    // No armed line after all the refusals shows that none of them armed anything.
    EXPECT_EQ(control.execute("status").find("\narmed"), std::string::npos);
}

TEST_F(Trainer, disarmsOneKindOfNamedFaultOrAll) {
    control.execute("no-reply 1 always");
    control.execute("refuse-record 2");
    control.execute("error-at 30 7");
    // With no-reply armed for code 1, the identify exchange goes unanswered until that kind is
    // disarmed.
    EXPECT_FALSE(harness.exchange(command::kIdentify).has_value());
    EXPECT_EQ(control.execute("disarm no-reply"), "no-reply disarmed");
    EXPECT_TRUE(harness.exchange(command::kIdentify).has_value());
    // Disarming one kind leaves the others armed, in their original order.
    EXPECT_NE(control.execute("status").find("\narmed: refuse-record 2, error-at 30 7"),
              std::string::npos);
    EXPECT_EQ(control.execute("disarm all"), "all named faults disarmed");
    EXPECT_EQ(control.execute("status").find("\narmed"), std::string::npos);
}

TEST_F(Trainer, showsAndSetsTheStoredParameters) {
    const std::string params = control.execute("params");
    // The params listing is one NAME VALUE per line, with no trailing newline after the last
    // entry.
    EXPECT_TRUE(params.starts_with("workTime 812345\nreperCount 3\n")) << params;
    EXPECT_NE(params.find("\nambientOffset 50\n"), std::string::npos);
    EXPECT_TRUE(params.ends_with("\nheaterCounter 245000")) << params;

    EXPECT_EQ(control.execute("param overheat 200"), "overheat 200");
    // heaterCounter is a 32-bit field, so 4000000000 fits. overheat takes one byte and
    // closingPulses 16 bits, as the error texts below show.
    EXPECT_EQ(control.execute("param heaterCounter 4000000000"), "heaterCounter 4000000000");
    EXPECT_EQ(control.execute("param closingPulses 1234"), "closingPulses 1234");
    const Bytes block = harness.ask(command::kReadControllerParams);
    EXPECT_EQ(block.at(param::kOverheat), 200);
    // The controller-parameter block read over the protocol shows the new values at their offsets,
    // with closingPulses stored low byte first.
    EXPECT_EQ(u16At(block, param::kClosingPulses), 1234);
    EXPECT_EQ(harness.sim.parameters().u32(param::kHeaterCounter), 4'000'000'000u);

    EXPECT_EQ(control.execute("param overheat 256"), "overheat takes a number 0..255");
    EXPECT_EQ(control.execute("param closingPulses -1"), "closingPulses takes a number 0..65535");
    EXPECT_EQ(control.execute("param colour 3"), "param NAME VALUE; names as params shows them");
    EXPECT_EQ(control.execute("params now"), "params takes no value");
    // The block read back is unchanged after the four refused commands, so a refusal writes
    // nothing.
    EXPECT_EQ(harness.ask(command::kReadControllerParams), block);
}

TEST_F(Trainer, breaksAndRepairsUnits) {
    EXPECT_EQ(control.execute("break heater"), "heater broken");
    EXPECT_EQ(control.execute("break drive"), "drive broken");
    // Only heater, pump and drive can be broken; any other unit gets the syntax line.
    EXPECT_EQ(control.execute("break fan"), "break heater|pump|drive");
    EXPECT_NE(control.execute("status").find("\nunits: break heater, break drive"),
              std::string::npos);

    // The chamber is told to open but does not get there until the drive is repaired.
    constexpr std::uint8_t kOpening = 2;
    constexpr std::uint8_t kOpened = 4;
    harness.ask(command::kDriveChamber, {kOpening});
    harness.sim.advance(60s);
    // With the drive broken, the chamber stays in its opening state even after a full simulated
    // minute.
    EXPECT_EQ(stateBits() & kChamberMask, kOpening);
    EXPECT_EQ(control.execute("repair drive"), "drive repaired");
    harness.sim.advance(60s);
    EXPECT_EQ(stateBits() & kChamberMask, kOpened);

    // repair without a unit name repairs every unit at once, and the units line leaves the status.
    EXPECT_EQ(control.execute("repair"), "every unit repaired");
    EXPECT_EQ(control.execute("status").find("\nunits"), std::string::npos);
}

TEST_F(Trainer, unknownWordsGetTheHelpAndQuitEnds) {
    EXPECT_NE(control.execute("fly").find("commands:"), std::string::npos);
    // A blank line answers with an empty string rather than the help shown for unknown words.
    EXPECT_EQ(control.execute("   "), "");
    EXPECT_FALSE(control.quitRequested());
    control.execute("quit");
    EXPECT_TRUE(control.quitRequested());
}

} // namespace
} // namespace krn::sim::test
