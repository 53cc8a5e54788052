/*
 * Checks decodeReply, which takes one LinkFrame, writes the fields it carries into a FurnaceStatus
 * and returns a ReplyOutcome. The outcome says whether the frame was decoded and what the link
 * should do next. The parameterised cases pair each payload with the exact changes it must make,
 * and whole statuses are compared, so a stray write fails. Other tests pin the length rules, the
 * parameter block, the pause after a stop, transfer acknowledgements, unknown commands, and how
 * the shown temperature is held near the set point in hold zones.
 */
#include "link/wire/ReplyDecoder.h"

#include "support/WireBytes.h"

#include <functional>
#include <gtest/gtest.h>

namespace krn {
namespace {

using test::Bytes;

LinkFrame reply(std::uint8_t command, const Bytes& payload) {
    LinkFrame frame;
    frame.command = command;
    // The length is taken from the payload, so the decoder sees exactly the bytes passed in.
    frame.length = static_cast<std::uint8_t>(payload.size());
    std::copy(payload.begin(), payload.end(), frame.data.begin());
    return frame;
}

struct ReplyCase {
    const char* name;
    std::uint8_t command;
    Bytes payload;
    std::function<void(FurnaceStatus&)> expect; // applies the expected changes to a copy
};

// GoogleTest prints a failing parameter through this, so a failure shows the case name instead of
// raw bytes.
void PrintTo(const ReplyCase& c, std::ostream* os) {
    *os << c.name;
}

// Every reply the console decodes, with its payload annotated byte by byte.
const std::vector<ReplyCase>& replyCases() {
    static const std::vector<ReplyCase> cases{
        {"identifyShort",
         1,
         {23, // model code: studio
          4,  // firmware major
          7}, // firmware minor
         [](FurnaceStatus& s) {
             s.identified = true;
             s.modelCode = 23;
             s.firmwareMajor = 4;
             s.firmwareMinor = 7;
         }},
        {"identifyWithBuildDate",
         1,
         {14, 2, 5, 28, 2, 19}, // build day, month, year
         [](FurnaceStatus& s) {
             s.identified = true;
             s.modelCode = 14;
             s.firmwareMajor = 2;
             s.firmwareMinor = 5;
             s.buildDay = 28;
             s.buildMonth = 2;
             s.buildYear = 19;
         }},
        {"identifyWithSerial",
         1,
         {24, 3, 10, 1, 12, 23, 0x39, 0x30, 0x00, 0x00}, // serial number 12345, little-endian
         [](FurnaceStatus& s) {
             s.identified = true;
             s.modelCode = 24;
             s.firmwareMajor = 3;
             s.firmwareMinor = 10;
             s.buildDay = 1;
             s.buildMonth = 12;
             s.buildYear = 23;
             s.serialNumber = 12345;
         }},
        {"identifySerialIgnoredBelowModel21",
         1,
         {16, 1, 0, 1, 1, 20, 0x39, 0x30, 0x00, 0x00}, // carries a serial, but model 16 has none
         [](FurnaceStatus& s) {
             // The serial bytes are dropped, and firmwareMinor stays at its default because the
             // payload gives 0.
             s.identified = true;
             s.modelCode = 16;
             s.firmwareMajor = 1;
             s.buildDay = 1;
             s.buildMonth = 1;
             s.buildYear = 20;
         }},
        {"status",
         3,
         {0x2C, 0x01, // temperature 300 °C
          85,         // vacuum 85 %
          0x2B,       // chamber closed (3), pump (0x08), heater (0x20)
          0x07},      // zone byte
         [](FurnaceStatus& s) {
             // 0x012C = 300. With RunKind::None the shown temperature equals the measured one, and
             // zone is untouched because the mode is not Program.
             s.temperature = 300;
             s.displayTemperature = 300;
             s.vacuum = 85;
             s.stateBits = 0x2B;
             s.zoneByte = 7;
             s.statusReceived = true;
         }},
        {"supportTemperature",
         4,
         {0xBC, 0x02}, // 700 °C
         [](FurnaceStatus& s) {
             s.supportTemperature = 700;
         }},
        {"clock",
         15,
         {5,          // seconds
          30,         // minutes
          14,         // hours
          3,          // day of the week, not used
          9, 11, 24}, // day, month, year
         [](FurnaceStatus& s) {
             // Stored as hours, minutes, seconds, then the date, which is the reverse of the
             // wire's time order, and the weekday is dropped.
             s.clock = {14, 30, 5, 9, 11, 24};
             s.clockReceived = true;
         }},
        {"vacuumCalibration",
         43,
         {0xAA, 0xBB, // not used
          4},         // test step
         [](FurnaceStatus& s) {
             s.testStep = 4;
         }},
        {"driveCalibration",
         45,
         {0, 0, 6},
         [](FurnaceStatus& s) {
             s.testStep = 6;
         }},
        {"autotestProgress",
         47,
         {0x5A, 0x00, // zone time 90 s
          0xEE, 0xEE, // not used
          9},         // test step
         [](FurnaceStatus& s) {
             s.zoneTime = 90;
             s.testStep = 9;
         }},
        {"reperProgress",
         48,
         {0, 0, 0x10, 0x27,       // value A 10000
          0, 0, 0, 0, 0x34, 0x12, // value B 0x1234
          2},                     // test step
         [](FurnaceStatus& s) {
             // Value A comes from bytes 2–3 and value B from bytes 8–9, both little-endian, and
             // the bytes in between are skipped.
             s.testValueA = 10000;
             s.testValueB = 0x1234;
             s.testStep = 2;
         }},
        {"adc",
         55,
         {1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0, 0xFF, 0xFF}, // the ninth reading 65535
         [](FurnaceStatus& s) {
             // Nine little-endian 16-bit readings fill all 18 bytes.
             s.adcMeasures = {1, 2, 3, 4, 5, 6, 7, 8, 65535};
         }},
        {"zoneTimeFourBytes",
         56,
         {0x3D, 0x00,  // 61 s in the zone
          0xF4, 0x01}, // set point 500 °C
         [](FurnaceStatus& s) {
             s.zoneTime = 61;
             s.zoneSetpoint = 500;
             s.zoneTimeReceived = true;
         }},
        {"zoneTimeWithStandbyLamp",
         56,
         {0x3D, 0x00, 0xF4, 0x01, 0x04}, // bit 2: standby lamp lit
         [](FurnaceStatus& s) {
             s.zoneTime = 61;
             s.zoneSetpoint = 500;
             s.zoneTimeReceived = true;
             s.standbyLamp = true;
             s.standbyLampReceived = true;
         }},
        {"zoneTimeStandbyLampDark",
         56,
         {0, 0, 0, 0, 0xFB}, // every bit but bit 2
         [](FurnaceStatus& s) {
             // 0xFB has bit 2 clear, so the lamp is received but dark, and zone time and set point
             // stay zero.
             s.zoneTimeReceived = true;
             s.standbyLampReceived = true;
         }},
        {"ambient",
         57,
         {0x19, 0x00},
         [](FurnaceStatus& s) {
             s.ambientValue = 25;
         }},
        {"remainingTime",
         70,
         {0x2D, 0x00},
         [](FurnaceStatus& s) {
             s.remainingMinutes = 45;
         }},
        {"economy",
         72,
         {92},
         [](FurnaceStatus& s) {
             s.economySetting = 92;
         }},
        {"procedureProgress",
         75,
         {0x2C, 0x01, // 300 s
          3},         // test step
         [](FurnaceStatus& s) {
             s.zoneTime = 300;
             s.testStep = 3;
         }},
        {"mode",
         99,
         {32, // program
          0,  // no error
          1}, // paused
         [](FurnaceStatus& s) {
             s.mode = FurnaceMode::Program;
             // A normal mode is also copied to lastMode.
             s.lastMode = FurnaceMode::Program;
             s.paused = 1;
             s.modeReceived = true;
         }},
        {"errorModeKeepsLastMode",
         99,
         {26, // error
          9,  // vacuum system
          0},
         [](FurnaceStatus& s) {
             // lastMode stays at its default because Error does not overwrite it.
             s.mode = FurnaceMode::Error;
             s.errorNumber = 9;
             s.modeReceived = true;
         }},
    };
    return cases;
}

class ReplyDecoding : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(ReplyDecoding, storesTheFieldsOfTheReply) {
    const ReplyCase& c = GetParam();
    FurnaceStatus status;
    FurnaceStatus expected;
    // Only the fields the case names differ from the default, so equality of the whole status
    // catches any extra write.
    c.expect(expected);
    const ReplyOutcome outcome = decodeReply(reply(c.command, c.payload), status, RunKind::None);
    EXPECT_TRUE(outcome.decoded);
    EXPECT_TRUE(status == expected);
}

// Identification and zone time come in more than one length.
bool isValidLength(std::uint8_t command, std::size_t length) {
    // Identification accepts 3, 6 or 10 bytes and zone time accepts 4 or 5, so a neighbour of one
    // valid length may itself be valid and must be skipped.
    if (command == 1)
        return length == 3 || length == 6 || length == 10;
    return command == 56 && (length == 4 || length == 5);
}

TEST_P(ReplyDecoding, aReplyOneByteShortOrLongStoresNothing) {
    const ReplyCase& c = GetParam();
    // For example, identifyShort tries 2 and 4, economy tries 0 and 2, and zoneTimeFourBytes tries
    // only 3 because 5 is valid.
    for (const std::size_t length : {c.payload.size() - 1, c.payload.size() + 1}) {
        if (isValidLength(c.command, length))
            continue;
        Bytes payload = c.payload;
        // Added bytes are 0x11, and a shorter payload simply loses its last byte.
        payload.resize(length, 0x11);
        FurnaceStatus status;
        const ReplyOutcome outcome = decodeReply(reply(c.command, payload), status, RunKind::None);
        EXPECT_FALSE(outcome.decoded) << length << " bytes";
        // A rejected length must leave every field at its default, not partly written.
        EXPECT_TRUE(status == FurnaceStatus{}) << length << " bytes";
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, ReplyDecoding, ::testing::ValuesIn(replyCases()),
                         [](const ::testing::TestParamInfo<ReplyCase>& param) {
                             // Case names become test names, so each must be unique and use only
                             // letters, digits or underscores.
                             return param.param.name;
                         });

TEST(ReplyDecoder, parameterBlockIsStoredWhole) {
    Bytes payload(38);
    for (std::size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<std::uint8_t>(0xC0 + i);
    FurnaceStatus status;
    const ReplyOutcome outcome = decodeReply(reply(51, payload), status, RunKind::None);
    EXPECT_TRUE(outcome.decoded);
    EXPECT_FALSE(outcome.readParamsAgain);
    EXPECT_EQ(Bytes(status.controllerParams.begin(), status.controllerParams.end()), payload);
}

TEST(ReplyDecoder, parameterBlockOfAnotherLengthAsksAgain) {
    FurnaceStatus status;
    const ReplyOutcome outcome = decodeReply(reply(51, Bytes(37, 0x55)), status, RunKind::None);
    EXPECT_FALSE(outcome.decoded);
    // A block of the wrong length is not stored, but it tells the link to read the parameters
    // again.
    EXPECT_TRUE(outcome.readParamsAgain);
    EXPECT_TRUE(status == FurnaceStatus{});
}

TEST(ReplyDecoder, stopAnsweredWithOneAsksForASettlingPause) {
    FurnaceStatus status;
    // Only a single-byte reply of 1 asks for the pause. A 0, or a longer reply, does not.
    EXPECT_TRUE(decodeReply(reply(2, {1}), status, RunKind::None).settleAfterStop);
    EXPECT_FALSE(decodeReply(reply(2, {0}), status, RunKind::None).settleAfterStop);
    EXPECT_FALSE(decodeReply(reply(2, {1, 1}), status, RunKind::None).settleAfterStop);
}

TEST(ReplyDecoder, transferRepliesCarryTheirAcknowledgement) {
    // Each of these replies returns its single byte as the acknowledgement. A two-byte reply gives
    // no acknowledgement.
    for (const std::uint8_t command : Bytes{6, 8, 9, 110, 111, 112}) {
        FurnaceStatus status;
        const ReplyOutcome outcome = decodeReply(reply(command, {0x55}), status, RunKind::None);
        ASSERT_TRUE(outcome.ack.has_value()) << int{command};
        EXPECT_EQ(*outcome.ack, 0x55);
        EXPECT_FALSE(decodeReply(reply(command, {1, 2}), status, RunKind::None).ack);
    }
    FurnaceStatus status;
    EXPECT_FALSE(decodeReply(reply(62, {1}), status, RunKind::None).ack); // start: no reply
}

TEST(ReplyDecoder, unknownCommandsAreNotDecoded) {
    // The same five-byte payload is used for each; none of these commands decodes or touches the
    // status.
    for (const std::uint8_t command : Bytes{0, 7, 62, 100, 200, 255}) {
        FurnaceStatus status;
        EXPECT_FALSE(decodeReply(reply(command, {1, 2, 3, 4, 5}), status, RunKind::None).decoded);
        EXPECT_TRUE(status == FurnaceStatus{});
    }
}

TEST(ReplyDecoder, zoneIsTakenFromTheStatusOnlyWhileAProgramRuns) {
    FurnaceStatus status;
    status.zone = 4;
    // The low five bits of 0xE9 are 0b01001 = 9. Outside Program mode the stored zone 4 is kept.
    decodeReply(reply(3, {0, 0, 0, 0, 0xE9}), status, RunKind::None); // zone byte 0b111'01001
    EXPECT_EQ(status.zone, 4);
    status.mode = FurnaceMode::Program;
    decodeReply(reply(3, {0, 0, 0, 0, 0xE9}), status, RunKind::None);
    EXPECT_EQ(status.zone, 9);
}

struct HoldCase {
    RunKind run;
    FurnaceMode mode;
    std::uint8_t zone;
    std::uint16_t setpoint;
    std::uint16_t measured;
    std::uint16_t shown;
};

TEST(ReplyDecoder, holdZoneTemperatureStaysWithinTwoDegreesOfTheSetPoint) {
    // Going by the cases, zones 3 and 15 are holds for a firing run and 8 and 9 for a pressing
    // run. Only in Program mode with the matching run is the shown temperature clamped to the set
    // point ±2, and temperature always keeps the measured value. With set point 1, measured 0 is
    // already within the band, so 0 is shown.
    const HoldCase cases[] = {
        {RunKind::Firing, FurnaceMode::Program, 3, 500, 507, 502},  // above the band
        {RunKind::Firing, FurnaceMode::Program, 3, 500, 490, 498},  // below the band
        {RunKind::Firing, FurnaceMode::Program, 3, 500, 501, 501},  // inside
        {RunKind::Firing, FurnaceMode::Program, 15, 500, 503, 502}, // the last firing hold
        {RunKind::Firing, FurnaceMode::Program, 4, 500, 507, 507},  // heating, not a hold
        {RunKind::Firing, FurnaceMode::Program, 8, 500, 507, 507},  // a pressing hold, but firing
        {RunKind::Pressing, FurnaceMode::Program, 8, 900, 950, 902},
        {RunKind::Pressing, FurnaceMode::Program, 9, 900, 850, 898},
        {RunKind::Pressing, FurnaceMode::Program, 3, 900, 950, 950},
        {RunKind::None, FurnaceMode::Program, 3, 500, 507, 507},  // no run on the console
        {RunKind::Firing, FurnaceMode::Finish, 3, 500, 507, 507}, // not in program mode
        {RunKind::Firing, FurnaceMode::Program, 3, 1, 0, 0},      // no wrap below 0 °C
    };
    for (const HoldCase& c : cases) {
        FurnaceStatus status;
        status.mode = c.mode;
        status.zoneSetpoint = c.setpoint;
        status.zone = c.zone; // kept when not in program mode
        const auto lo = static_cast<std::uint8_t>(c.measured & 0xFF);
        const auto hi = static_cast<std::uint8_t>(c.measured >> 8);
        // The payload is the measured temperature little-endian, vacuum 0, state bits 3 and the
        // zone as the zone byte. For example, 507 with set point 500 shows 502, and 490 shows 498.
        decodeReply(reply(3, {lo, hi, 0, 3, c.zone}), status, c.run);
        EXPECT_EQ(status.temperature, c.measured);
        EXPECT_EQ(status.displayTemperature, c.shown)
            << "zone " << int{c.zone} << " set point " << c.setpoint << " measured " << c.measured;
    }
}

} // namespace
} // namespace krn
