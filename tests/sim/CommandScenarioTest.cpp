/*
 * Drives a simulated furnace controller through its command protocol and checks both the replies
 * and the state the commands leave behind. Each test builds a fresh SimHarness and sends commands
 * in one of two ways: ask yields the reply payload, and exchange yields an optional decoded reply.
 * Simulated time is moved forward with sim.advance, so heating, chamber travel and vacuum can
 * change between requests. Status replies are read byte by byte: a little-endian temperature in
 * bytes 0 and 1, vacuum in byte 2 and state bits in byte 3.
 */
#include "SimHarness.h"
#include "sim/ControllerProtocol.h"
#include "sim/ParameterBlock.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace krn::sim::test {
namespace {

// The low three bits of status byte 3 hold the chamber state. The tests expect 0 for half open, 1
// closing, 2 opening, 3 closed and 4 opened.
constexpr std::uint8_t kChamberMask = 0x07;
// This bit of status byte 3 is set while the vacuum pump runs; bit 0x20 of the same byte follows
// the heater.
constexpr std::uint8_t kPumpBit = 0x08;

// One row of the reply table: a command code, a payload that command accepts, and the reply length
// the test expects.
struct ReplyLengthCase {
    std::uint8_t command;
    Bytes payload;
    std::size_t length;
};

class ReplyLength : public ::testing::TestWithParam<ReplyLengthCase> {};

// Every command gets one reply with its own code, with the length the console decodes.
TEST_P(ReplyLength, answersWithTheSameCodeAndTheDecodedLength) {
    const ReplyLengthCase& c = GetParam();
    SimHarness harness;
    // exchange returns no value when no valid reply frame arrives, so the ASSERT below stops the
    // test before the optional is dereferenced.
    const auto reply = harness.exchange(c.command, c.payload);
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->command, c.command);
    EXPECT_EQ(reply->length, c.length);
}

// Zero-filled payloads reused for several commands below; the check looks only at the reply's code
// and length, not at what the command did.
const Bytes noProgram(88, 0);
const Bytes record(42, 0);

// Commands that take arguments get them here. For example, {0x90, 0x01} for command 5 is 400
// little-endian, and {0, 30, 12, 0, 1, 6, 25} for command 16 is a valid clock setting.
INSTANTIATE_TEST_SUITE_P(
    EveryCommand, ReplyLength,
    ::testing::Values(
        ReplyLengthCase{1, {}, 10}, ReplyLengthCase{2, {}, 1}, ReplyLengthCase{3, {}, 5},
        ReplyLengthCase{4, {}, 2}, ReplyLengthCase{5, {0x90, 0x01}, 1},
        ReplyLengthCase{6, record, 1}, ReplyLengthCase{8, {0xA7, 0x17, 1}, 1},
        ReplyLengthCase{9, {0xA8, 0x16, 'A', 0}, 1}, ReplyLengthCase{10, {2}, 1},
        ReplyLengthCase{11, {1}, 1}, ReplyLengthCase{12, {2}, 1}, ReplyLengthCase{13, {1}, 1},
        ReplyLengthCase{15, {}, 7}, ReplyLengthCase{16, {0, 30, 12, 0, 1, 6, 25}, 1},
        ReplyLengthCase{17, {3}, 1}, ReplyLengthCase{20, {1}, 1}, ReplyLengthCase{39, {}, 1},
        ReplyLengthCase{40, {}, 1}, ReplyLengthCase{42, {}, 1}, ReplyLengthCase{43, {}, 3},
        ReplyLengthCase{44, {}, 1}, ReplyLengthCase{45, {}, 3}, ReplyLengthCase{46, {}, 1},
        ReplyLengthCase{47, {}, 5}, ReplyLengthCase{48, {}, 11}, ReplyLengthCase{51, {}, 38},
        ReplyLengthCase{52, Bytes(38, 7), 1}, ReplyLengthCase{55, {}, 18},
        ReplyLengthCase{56, {}, 5}, ReplyLengthCase{57, {}, 2}, ReplyLengthCase{62, noProgram, 1},
        ReplyLengthCase{63, noProgram, 1}, ReplyLengthCase{64, noProgram, 1},
        ReplyLengthCase{65, noProgram, 1}, ReplyLengthCase{70, {}, 2},
        ReplyLengthCase{72, {0x80}, 1}, ReplyLengthCase{73, {}, 1}, ReplyLengthCase{74, {}, 1},
        ReplyLengthCase{75, {}, 3}, ReplyLengthCase{76, {}, 1}, ReplyLengthCase{78, {}, 1},
        ReplyLengthCase{86, {}, 1}, ReplyLengthCase{99, {}, 3},
        ReplyLengthCase{110, Bytes(66, 0), 1}, ReplyLengthCase{111, {}, 1},
        ReplyLengthCase{112, record, 1}, ReplyLengthCase{200, {}, 1}));

TEST(Identify, reportsTheConfiguredIdentity) {
    SimulatorConfig config = unpacedConfig();
    // The serial 654321 is 0x9FBF1. After the six single-byte identity fields, bytes 6-7 hold its
    // low half 0xFBF1 and bytes 8-9 its high half 9, both little-endian.
    config.identity = {24, 3, 7, 28, 2, 25, 654321};
    SimHarness harness(config);
    const Bytes id = harness.ask(command::kIdentify);
    ASSERT_EQ(id.size(), 10u);
    EXPECT_EQ((Bytes{id.begin(), id.begin() + 6}), (Bytes{24, 3, 7, 28, 2, 25}));
    EXPECT_EQ(u16At(id, 6) | (u16At(id, 8) << 16), 654321);
}

TEST(Identify, olderModelsCarryNoSerialNumber) {
    SimulatorConfig config = unpacedConfig();
    // With model code 14 the reply stops after the six identity bytes, with no serial words.
    config.identity.modelCode = 14;
    SimHarness harness(config);
    EXPECT_EQ(harness.ask(command::kIdentify).size(), 6u);
}

TEST(ControllerParams, areReadAndWrittenAsAWhole) {
    SimHarness harness;
    // A fresh harness holds the factory defaults, byte for byte.
    const Bytes factory = harness.ask(command::kReadControllerParams);
    const ParameterBlock defaults = ParameterBlock::factoryDefaults();
    EXPECT_EQ(factory, Bytes(defaults.bytes().begin(), defaults.bytes().end()));

    Bytes changed = factory;
    changed[param::kVacuumCoefficient] = 123;
    changed[4] = 0x5A; // a field the console does not use comes back as written
    // Writing the whole block answers 1, and the next read returns exactly the written bytes.
    EXPECT_EQ(harness.ask(command::kWriteControllerParams, changed), Bytes{1});
    EXPECT_EQ(harness.ask(command::kReadControllerParams), changed);

    // A 37-byte block is refused with 0 and leaves the stored parameters as they were.
    EXPECT_EQ(harness.ask(command::kWriteControllerParams, Bytes(37, 0)), Bytes{0});
    EXPECT_EQ(harness.ask(command::kReadControllerParams), changed);
}

TEST(CommandScenario, chamberMovesThroughItsStatesAndVacuumBuildsOnlyWhenClosed) {
    SimHarness harness;
    Bytes status = harness.ask(command::kReadStatus);
    ASSERT_EQ(status.size(), 5u);
    EXPECT_EQ(status[3] & kChamberMask, 3); // closed at power-on
    // Room temperature is about 22 at power-on.
    EXPECT_NEAR(u16At(status, 0), 22, 1);

    // Drive argument 2 opens, 1 closes and 0 stops, as the half-open test shows. Opening takes
    // longer than 1 s and no more than 12 s in total here.
    EXPECT_EQ(harness.ask(command::kDriveChamber, {2}), Bytes{1});
    harness.sim.advance(1s);
    EXPECT_EQ(harness.ask(command::kReadStatus)[3] & kChamberMask, 2); // opening
    harness.sim.advance(11s);
    EXPECT_EQ(harness.ask(command::kReadStatus)[3] & kChamberMask, 4); // opened

    // Argument 2 switches the pump on. The pump bit then shows it running, yet vacuum stays 0
    // while the chamber is open.
    EXPECT_EQ(harness.ask(command::kSwitchPump, {2}), Bytes{1});
    harness.sim.advance(30s);
    status = harness.ask(command::kReadStatus);
    EXPECT_NE(status[3] & kPumpBit, 0);
    EXPECT_EQ(status[2], 0); // pumping an open chamber does nothing

    harness.ask(command::kDriveChamber, {1});
    harness.sim.advance(1s);
    EXPECT_EQ(harness.ask(command::kReadStatus)[3] & kChamberMask, 1); // closing
    harness.sim.advance(12s);
    EXPECT_EQ(harness.ask(command::kReadStatus)[3] & kChamberMask, 3);
    // Once the chamber is closed, 60 s of pumping raises the vacuum byte to at least 90.
    harness.sim.advance(60s);
    EXPECT_GE(harness.ask(command::kReadStatus)[2], 90);

    harness.ask(command::kDriveChamber, {2});
    harness.sim.advance(2s);
    EXPECT_LT(harness.ask(command::kReadStatus)[2], 3); // opening loses the vacuum
}

// Stopping after 4 s of opening leaves state 0, and it stays there: 5 more seconds change nothing.
TEST(CommandScenario, stoppingTheDriveHalfWayLeavesItHalfOpen) {
    SimHarness harness;
    harness.ask(command::kDriveChamber, {2});
    harness.sim.advance(4s);
    harness.ask(command::kDriveChamber, {0});
    harness.sim.advance(5s);
    EXPECT_EQ(harness.ask(command::kReadStatus)[3] & kChamberMask, 0);
}

TEST(CommandScenario, idleFurnaceHeatsToItsSupportTemperature) {
    SimHarness harness;
    // The support temperature starts at 400. An accepted write answers 1; 401 is refused with 0
    // and does not change the stored value.
    EXPECT_EQ(u16At(harness.ask(command::kReadSupportTemperature), 0), 400);
    EXPECT_EQ(harness.ask(command::kWriteSupportTemperature, {0x2C, 0x01}), Bytes{1}); // 300
    EXPECT_EQ(harness.ask(command::kWriteSupportTemperature, {0x91, 0x01}), Bytes{0}); // 401
    EXPECT_EQ(u16At(harness.ask(command::kReadSupportTemperature), 0), 300);
    // After twenty idle minutes the furnace sits within 2 degrees of the 300 that was set, while
    // the mode reply stays all zero.
    harness.sim.advance(20min);
    EXPECT_NEAR(u16At(harness.ask(command::kReadStatus), 0), 300, 2);
    EXPECT_EQ(harness.ask(command::kReadMode), (Bytes{0, 0, 0}));
}

TEST(CommandScenario, manualHeaterAndFanShowInStateBitsAndMode) {
    SimulatorConfig config = unpacedConfig();
    // Support temperature 0 is set so that the heater bit starts clear before the manual switch is
    // used.
    config.supportTemperature = 0;
    SimHarness harness(config);
    EXPECT_EQ(harness.ask(command::kReadStatus)[3] & 0x20, 0);
    harness.ask(command::kSwitchHeater, {1});
    harness.sim.advance(60s);
    const Bytes hot = harness.ask(command::kReadStatus);
    EXPECT_NE(hot[3] & 0x20, 0);
    EXPECT_GT(u16At(hot, 0), 100);
    harness.ask(command::kSwitchHeater, {0});
    harness.sim.advance(1s);
    EXPECT_EQ(harness.ask(command::kReadStatus)[3] & 0x20, 0);

    // The cooler setting shows in mode byte 0: 35 while on, 0 once off.
    harness.ask(command::kSetCooler, {1});
    EXPECT_EQ(harness.ask(command::kReadMode)[0], 35);
    harness.ask(command::kSetCooler, {0});
    EXPECT_EQ(harness.ask(command::kReadMode)[0], 0);
}

TEST(CommandScenario, clockRunsFromWhatWasSetAndRefusesImpossibleDates) {
    SimHarness harness;
    // The fields go seconds, minutes, hours, weekday, day, month and two-digit year. 23:59:00 on
    // 31 December plus 61 s rolls minutes, hours, day, month and year over at once, and the
    // weekday sent as 0 comes back as 3, worked out from the date.
    EXPECT_EQ(harness.ask(command::kSetClock, {0, 59, 23, 0, 31, 12, 24}), Bytes{1});
    harness.sim.advance(61s);
    const Bytes clock = harness.ask(command::kReadClock);
    EXPECT_EQ(clock, (Bytes{1, 0, 0, 3, 1, 1, 25})); // Wednesday 1 January 2025, 00:00:01
    // 30 February is refused with 0.
    EXPECT_EQ(harness.ask(command::kSetClock, {0, 0, 12, 0, 30, 2, 25}), Bytes{0});
}

TEST(CommandScenario, economySettingIsWrittenAndReadBack) {
    SimHarness harness;
    // 0x80 changes nothing and answers the current setting, 96 from the start. 93 is stored and
    // echoed, while 120 is not taken and the reply stays 93.
    EXPECT_EQ(harness.ask(command::kEconomyMode, {0x80}), Bytes{96});
    EXPECT_EQ(harness.ask(command::kEconomyMode, {93}), Bytes{93});
    EXPECT_EQ(harness.ask(command::kEconomyMode, {0x80}), Bytes{93});
    EXPECT_EQ(harness.ask(command::kEconomyMode, {120}), Bytes{93});
}

TEST(CommandScenario, adcAndAmbientFollowTheFurnace) {
    SimHarness harness;
    const Bytes coldAdc = harness.ask(command::kReadAdcMeasures);
    harness.sim.advance(20min);
    const Bytes hotAdc = harness.ask(command::kReadAdcMeasures);
    // The word at byte offset 16 of the ADC reply rises by more than 1000 over twenty minutes of
    // idle heating.
    EXPECT_GT(u16At(hotAdc, 16), u16At(coldAdc, 16) + 1000); // the fine thermocouple reading
    // The room reading stays 22 even with the furnace hot.
    EXPECT_EQ(u16At(harness.ask(command::kReadAmbientTemperature), 0), 22);

    Bytes params = harness.ask(command::kReadControllerParams);
    // The room reading rises as its offset falls.
    params[param::kAmbientOffset] = 47;
    // The whole block is written back with only the offset changed. 47 reads 25 and 53 reads 19,
    // so each step of the offset moves the reading one degree the other way.
    harness.ask(command::kWriteControllerParams, params);
    EXPECT_EQ(u16At(harness.ask(command::kReadAmbientTemperature), 0), 25);
    params[param::kAmbientOffset] = 53;
    harness.ask(command::kWriteControllerParams, params);
    EXPECT_EQ(u16At(harness.ask(command::kReadAmbientTemperature), 0), 19);
}

// Each line gives the command code in decimal, the payload as space-separated two-digit upper-case
// hex, and the reply's byte count.
TEST(CommandLog, namesEachCommandWithItsArgumentBytesInHex) {
    struct Case {
        std::uint8_t command;
        Bytes payload;
        std::string line;
    };
    const Case cases[] = {
        {command::kReadStatus, {}, "command 3 [] -> reply of 5 bytes"},
        {command::kWriteSupportTemperature, {0x90, 0x01}, "command 5 [90 01] -> reply of 1 bytes"},
        {command::kPauseProgram, {0x03}, "command 17 [03] -> reply of 1 bytes"},
        {command::kSetClock,
         {0x00, 0x1E, 0x0A, 0x02, 0x0F, 0x0C, 0x19},
         "command 16 [00 1E 0A 02 0F 0C 19] -> reply of 1 bytes"},
    };
    SimHarness harness;
    std::vector<std::string> lines;
    // The logger appends to the local vector by reference. The vector is cleared before each
    // exchange, so exactly one line per command is expected.
    harness.sim.setLogger([&lines](std::string_view line) { lines.emplace_back(line); });
    harness.sim.setCommandLogging(true);
    for (const Case& c : cases) {
        lines.clear();
        ASSERT_TRUE(harness.exchange(c.command, c.payload).has_value());
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
    }
}

} // namespace
} // namespace krn::sim::test
