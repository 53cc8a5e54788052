/*
 * Checks how a controller parameter block is decoded, how a logbook entry becomes one JSON line,
 * and how CalibrationLogbook appends those lines to a file. sampleBlock feeds both the decoding
 * test and sampleEntry, so the JSON line expected below carries the same numbers in decimal. The
 * fixture shares a fake clock and a MessageLog, so a failed append can be seen as a logged
 * message.
 */
#include "service/CalibrationLogbook.h"

#include "core/MessageLog.h"
#include "support/TempFolder.h"
#include "support/fakes/FakeClock.h"

#include <array>
#include <gtest/gtest.h>

namespace krn {
namespace {

// A block with every field distinct, little-endian: work time 0x00030201, coefficients 1000 and
// 1006 (correction 3), voltages 500, 501, 502, ...
std::array<std::uint8_t, ControllerParams::kSize> sampleBlock() {
    // Each field is set at its own offset and every other byte stays zero.
    std::array<std::uint8_t, ControllerParams::kSize> block{};
    auto u16 = [&block](std::size_t at, std::uint16_t value) {
        block[at] = static_cast<std::uint8_t>(value & 0xFF);
        block[at + 1] = static_cast<std::uint8_t>(value >> 8);
    };
    // The work time takes three bytes; byte 3 stays zero, so the value read is 0x030201.
    block[0] = 0x01;
    block[1] = 0x02;
    block[2] = 0x03;
    u16(4, 0xBEEF); // not a field of ours
    u16(6, 12);
    u16(8, 110);
    u16(10, 40);
    u16(12, 1000);
    u16(14, 1006);
    u16(16, 500);
    u16(18, 501);
    u16(20, 502);
    u16(22, 1530);
    u16(24, 1480);
    u16(26, 780);
    block[28] = 11;
    block[29] = 10;
    block[30] = 50;
    block[31] = 160;
    block[32] = 100;
    // The heater counter takes four bytes, 34 to 37, and only the lowest and highest are set.
    block[34] = 0x10;
    block[37] = 0x01; // 0x01000010
    return block;
}

TEST(ControllerParamsTest, decodesEveryFieldLittleEndian) {
    const ControllerParams p = decodeControllerParams(sampleBlock());

    // 0x030201 is 197121, the number the JSON line below carries.
    EXPECT_EQ(p.workTime, 0x030201u);
    EXPECT_EQ(p.reperCount, 12);
    EXPECT_EQ(p.thermocoupleOffset, 110);
    EXPECT_EQ(p.vacuumOffset, 40);
    EXPECT_EQ(p.coefficient1, 1000);
    EXPECT_EQ(p.coefficient2, 1006);
    EXPECT_EQ(p.reperVoltages, (std::array<std::uint16_t, 3>{500, 501, 502}));
    EXPECT_EQ(p.closingPulses, 1530);
    EXPECT_EQ(p.openingPulses, 1480);
    EXPECT_EQ(p.reperTemperature, 780);
    EXPECT_EQ(p.closingSeconds, 11);
    EXPECT_EQ(p.openingSeconds, 10);
    EXPECT_EQ(p.ambientOffset, 50);
    EXPECT_EQ(p.overheat, 160);
    EXPECT_EQ(p.vacuumCoefficient, 100);
    // 0x01000010 is 16777232 in the JSON line.
    EXPECT_EQ(p.heaterCounter, 0x01000010u);
    // (1006 - 1000) / 2 = 3.
    EXPECT_EQ(p.correction, 3);
}

struct CorrectionCase {
    std::uint16_t coefficient1;
    std::uint16_t coefficient2;
    int correction;
};

class CorrectionTest : public ::testing::TestWithParam<CorrectionCase> {};

// Half the difference, rounded toward zero on both sides.
TEST_P(CorrectionTest, isHalfTheCoefficientsDifference) {
    // Only the two coefficients are set, so the correction depends on them alone.
    std::array<std::uint8_t, ControllerParams::kSize> block{};
    block[12] = static_cast<std::uint8_t>(GetParam().coefficient1 & 0xFF);
    block[13] = static_cast<std::uint8_t>(GetParam().coefficient1 >> 8);
    block[14] = static_cast<std::uint8_t>(GetParam().coefficient2 & 0xFF);
    block[15] = static_cast<std::uint8_t>(GetParam().coefficient2 >> 8);
    EXPECT_EQ(decodeControllerParams(block).correction, GetParam().correction);
}

// Traces: 1000 and 1005 give 5 / 2 = 2; 1000 and 999 give -1 / 2 = 0; 402 and 1000 give 598 / 2 =
// 299; 1400 and 802 give -299.
INSTANTIATE_TEST_SUITE_P(
    Rounding, CorrectionTest,
    ::testing::Values(CorrectionCase{1000, 1000, 0}, CorrectionCase{1000, 1005, 2},
                      CorrectionCase{1005, 1000, -2}, CorrectionCase{1000, 999, 0},
                      CorrectionCase{402, 1000, 299}, CorrectionCase{1400, 802, -299}));

// Holds a result, no error and a full params block, so logbookLine writes every key with a value.
LogbookEntry sampleEntry() {
    return {.time = {2026, 3, 7, 9, 5, 4, 0},
            .serial = 2301,
            .model = 23,
            .procedure = LogbookProcedure::DriveCalibration,
            .result = LogbookResult::Completed,
            .step = 4,
            .error = std::nullopt,
            .params = decodeControllerParams(sampleBlock())};
}

// The time goes out as text in ISO form, and the params are a nested object whose keys follow the
// struct's field order. The three voltages form an array.
TEST(LogbookLineTest, carriesEveryKeyInItsOrder) {
    EXPECT_EQ(logbookLine(sampleEntry()),
              "{\"time\": \"2026-03-07T09:05:04\", \"serial\": 2301, \"model\": 23, "
              "\"procedure\": \"drive-calibration\", \"result\": \"completed\", \"step\": 4, "
              "\"error\": null, \"params\": {\"workTime\": 197121, \"reperCount\": 12, "
              "\"thermocoupleOffset\": 110, \"vacuumOffset\": 40, \"coefficient1\": 1000, "
              "\"coefficient2\": 1006, \"reperVoltages\": [500, 501, 502], \"closingPulses\": "
              "1530, \"openingPulses\": 1480, \"reperTemperature\": 780, \"closingSeconds\": 11, "
              "\"openingSeconds\": 10, \"ambientOffset\": 50, \"overheat\": 160, "
              "\"vacuumCoefficient\": 100, \"heaterCounter\": 16777232, \"correction\": 3}}");
}

// With no block the params key is still written, as null, and the error is written as its number.
TEST(LogbookLineTest, anErrorWithoutABlockWritesTheNumberAndNull) {
    LogbookEntry entry = sampleEntry();
    entry.procedure = LogbookProcedure::HeaterFiring;
    entry.result = LogbookResult::Error;
    entry.error = 1;
    entry.params = std::nullopt;

    EXPECT_EQ(logbookLine(entry),
              "{\"time\": \"2026-03-07T09:05:04\", \"serial\": 2301, \"model\": 23, "
              "\"procedure\": \"heater-firing\", \"result\": \"error\", \"step\": 4, "
              "\"error\": 1, \"params\": null}");
}

struct NameCase {
    LogbookProcedure procedure;
    const char* name;
};

class LogbookNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(LogbookNameTest, namesTheProcedure) {
    EXPECT_EQ(logbookName(GetParam().procedure), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Procedures, LogbookNameTest,
    ::testing::Values(NameCase{LogbookProcedure::VacuumCalibration, "vacuum-calibration"},
                      NameCase{LogbookProcedure::DriveCalibration, "drive-calibration"},
                      NameCase{LogbookProcedure::TemperatureCorrection, "temperature-correction"},
                      NameCase{LogbookProcedure::OverheatAdjustment, "overheat-adjustment"},
                      NameCase{LogbookProcedure::HeaterFiring, "heater-firing"},
                      NameCase{LogbookProcedure::Autotest, "autotest"},
                      NameCase{LogbookProcedure::Parameters, "parameters"}));

// The log uses the fake clock, so its lines carry that clock's time.
class CalibrationLogbookTest : public ::testing::Test {
protected:
    test::FakeClock clock;
    MessageLog log{clock};
    MessageCatalogue catalogue;
    test::TempFolder folder;
};

// The Service folder does not exist beforehand; a successful append creates it and logs nothing.
TEST_F(CalibrationLogbookTest, appendsOneLinePerEntryCreatingItsFolder) {
    const std::filesystem::path file = folder.path() / "Service" / "calibration-logbook.jsonl";
    CalibrationLogbook logbook(file, log, catalogue);
    LogbookEntry second = sampleEntry();
    second.result = LogbookResult::Aborted;
    second.params = std::nullopt;

    EXPECT_TRUE(logbook.append(sampleEntry()));
    EXPECT_TRUE(logbook.append(second));

    EXPECT_EQ(test::bytesOf(file), logbookLine(sampleEntry()) + "\n" + logbookLine(second) + "\n");
    EXPECT_TRUE(log.lines().empty());
}

// The earlier line is not an entry, yet it is kept as bytes and the new line follows it.
TEST_F(CalibrationLogbookTest, keepsWhatWasThereBefore) {
    const std::filesystem::path file = folder / "calibration-logbook.jsonl";
    ASSERT_TRUE(writeFileAtomically(file, "{\"earlier\": 1}\n"));

    EXPECT_TRUE(CalibrationLogbook(file, log, catalogue).append(sampleEntry()));

    EXPECT_EQ(test::bytesOf(file), "{\"earlier\": 1}\n" + logbookLine(sampleEntry()) + "\n");
}

TEST_F(CalibrationLogbookTest, aFailedAppendIsSaidInTheMessageLog) {
    // The logbook's name is taken by a folder: nothing can be appended.
    const std::filesystem::path file = folder / "calibration-logbook.jsonl";
    // A folder has the file's name, so it cannot be opened for writing.
    std::filesystem::create_directories(file);

    EXPECT_FALSE(CalibrationLogbook(file, log, catalogue).append(sampleEntry()));

    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().front().find(" Журнал калибровок не записан: "), std::string::npos);
}

TEST_F(CalibrationLogbookTest, noFileKeepsNoLogbook) {
    // With an empty path the append reports false but logs nothing, unlike a failed write.
    EXPECT_FALSE(CalibrationLogbook({}, log, catalogue).append(sampleEntry()));
    EXPECT_TRUE(log.lines().empty());
}

} // namespace
} // namespace krn
