/*
 * Checks that readLogbookLine parses what logbookLine writes and turns down lines that are not
 * entries. Round trips use entries with values near the limits of their types. The reject cases
 * start from one good line and change one thing in it with replaced().
 */
#include "service/LogbookReader.h"

#include <gtest/gtest.h>
#include <string>

namespace krn {
namespace {

// Uses values near the top of their ranges, such as a work time of four billion, a voltage of
// 65535 and a model of 255. It also sets a negative correction, so the reader must handle each of
// them.
LogbookEntry entryWith(LogbookProcedure procedure, LogbookResult result,
                       std::optional<std::uint8_t> error, bool withParams) {
    ControllerParams params;
    params.workTime = 4'000'000'000u;
    params.coefficient1 = 1010;
    params.coefficient2 = 1000;
    params.correction = -5;
    params.reperVoltages = {1, 65535, 3};
    params.overheat = 254;
    return {.time = {2026, 12, 31, 23, 59, 58, 0},
            .serial = 999'999'999,
            .model = 255,
            .procedure = procedure,
            .result = result,
            .step = 11,
            .error = error,
            .params = withParams ? std::optional(params) : std::nullopt};
}

class LogbookRoundTrip : public ::testing::TestWithParam<LogbookEntry> {};

// The line is written out again and compared, and params and error are also checked directly
// because they are optional.
TEST_P(LogbookRoundTrip, readsBackWhatWasWritten) {
    const std::string line = logbookLine(GetParam());
    const std::optional<LogbookEntry> read = readLogbookLine(line);

    ASSERT_TRUE(read) << line;
    EXPECT_EQ(logbookLine(*read), line);
    EXPECT_EQ(read->params, GetParam().params);
    EXPECT_EQ(read->error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Logbook, LogbookRoundTrip,
    ::testing::Values(
        entryWith(LogbookProcedure::DriveCalibration, LogbookResult::Completed, {}, true),
        entryWith(LogbookProcedure::HeaterFiring, LogbookResult::Error, 1, false),
        entryWith(LogbookProcedure::Autotest, LogbookResult::Aborted, {}, false),
        entryWith(LogbookProcedure::Parameters, LogbookResult::Written, {}, true),
        entryWith(LogbookProcedure::VacuumCalibration, LogbookResult::Error, 0, true)));

// Leading blanks, a trailing CR and unknown keys with nested values are skipped. The params object
// may hold only some of its keys, unlike the top level, where a missing key rejects the line.
TEST(LogbookReader, takesTheKeysInAnyOrderWithBlanksAndUnknownKeys) {
    const auto read = readLogbookLine(
        " {\"result\":\"written\",\"procedure\":\"parameters\" , \"note\": [1, {\"a\": null}], "
        "\"step\":0,\"error\":null,\"params\":{\"overheat\":200,\"extra\":\"x\"},\"serial\":7,"
        "\"model\":23,\"time\":\"2026-03-01T10:15:00\"}\r");

    ASSERT_TRUE(read);
    EXPECT_EQ(read->procedure, LogbookProcedure::Parameters);
    EXPECT_EQ(read->result, LogbookResult::Written);
    EXPECT_EQ(read->serial, 7u);
    EXPECT_EQ(read->time.minute, 15);
    ASSERT_TRUE(read->params);
    EXPECT_EQ(read->params->overheat, 200);
}

struct BadLine {
    const char* name;
    std::string line;
};

class LogbookRejects : public ::testing::TestWithParam<BadLine> {};

TEST_P(LogbookRejects, aLineThatIsNoEntry) {
    EXPECT_FALSE(readLogbookLine(GetParam().line));
}

// With no error and no params this line has "error": null and "params": null, which the reject
// cases replace.
const std::string kGood = logbookLine(
    entryWith(LogbookProcedure::Autotest, LogbookResult::Completed, std::nullopt, false));

std::string replaced(std::string_view from, std::string_view to) {
    // Only the first match is replaced. If from is missing, find gives npos and replace throws
    // std::out_of_range.
    std::string line = kGood;
    line.replace(line.find(from), from.size(), to);
    return line;
}

// 256 does not fit the error's byte, escapes inside text are not accepted, and reperVoltages needs
// all three values.
INSTANTIATE_TEST_SUITE_P(
    Logbook, LogbookRejects,
    ::testing::Values(BadLine{"empty", ""}, BadLine{"emptyObject", "{}"},
                      BadLine{"cutShort", kGood.substr(0, 40)},
                      BadLine{"trailingText", kGood + " x"},
                      BadLine{"missingKey", replaced("\"step\": 11, ", "")},
                      BadLine{"unknownProcedure", replaced("autotest", "reper-test")},
                      BadLine{"unknownResult", replaced("completed", "done")},
                      BadLine{"badTime", replaced("2026-12-31T23:59:58", "2026-12-31 23:59:58")},
                      BadLine{"errorOutOfRange", replaced("\"error\": null", "\"error\": 256")},
                      BadLine{"negativeSerial", replaced("999999999", "-1")},
                      BadLine{"escapedText", replaced("autotest", "auto\\\"test")},
                      BadLine{"twoVoltages", replaced("\"params\": null",
                                                      "\"params\": {\"reperVoltages\": [1, 2]}")}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
} // namespace krn
