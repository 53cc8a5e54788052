#include "run/telemetry/TelemetryFileName.h"

#include <gtest/gtest.h>
#include <string>

namespace krn {
namespace {

const LocalDateTime kWritten{2013, 3, 5, 14, 7, 59, 999};

std::string repeated(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

TEST(TelemetryFileName, namesTheFurnaceTheMinuteAndAUserMadeSafeForTheFileSystem) {
    struct Case {
        std::uint8_t model;
        std::uint32_t serial;
        std::string user;
        std::string name;
    };
    const std::string cyrillic150 = repeated("Ж", 150);
    const Case cases[] = {
        {23, 1234, "Lab1", "23_001234_201303051407_Lab1.tmt"},
        {23, 1234567, "Lab1", "23_1234567_201303051407_Lab1.tmt"},
        {5, 0, "Lab1", "5_000000_201303051407_Lab1.tmt"},
        {23, 1234, "", "23_001234_201303051407_.tmt"},
        {23, 1234, "a*b?\"c", "23_001234_201303051407_a_b__c.tmt"},
        {23, 1234, "\\/:*?\"<>|", "23_001234_201303051407__________.tmt"},
        {23, 1234, "a\tb\x7F\x01", "23_001234_201303051407_a_b__.tmt"},
        {23, 1234, "../Users", "23_001234_201303051407_.._Users.tmt"},
        // Blanks and dots at the end only; the name's own stay.
        {23, 1234, " Lab 1.a. .", "23_001234_201303051407_ Lab 1.a___.tmt"},
        // Bytes that are no UTF-8 character, each one.
        {23, 1234, "a\xFF\xC3z\xE2\x82", "23_001234_201303051407_a__z__.tmt"},
        {23, 1234, "Анна Ёлкина", "23_001234_201303051407_Анна Ёлкина.tmt"},
        // 23 + 228 + 4 bytes: 114 two-byte letters fit exactly.
        {23, 1234, cyrillic150, "23_001234_201303051407_" + repeated("Ж", 114) + ".tmt"},
        // One byte less room: the cut does not split the 114th letter.
        {23, 1234567, cyrillic150, "23_1234567_201303051407_" + repeated("Ж", 113) + ".tmt"},
        {23, 1234, repeated("a", 300), "23_001234_201303051407_" + repeated("a", 228) + ".tmt"},
        // A cut that ends on a dot: the dot is now the end.
        {23, 1234, repeated("a", 227) + ".bc",
         "23_001234_201303051407_" + repeated("a", 227) + "_.tmt"},
    };
    for (const Case& c : cases) {
        const std::string name = telemetryFileName(c.model, c.serial, kWritten, c.user);
        EXPECT_EQ(name, c.name) << c.user;
        EXPECT_LE(name.size(), kMaxFileNameBytes) << c.user;
    }
}

TEST(TelemetryFileName, theLongestNamesFillTheLimitExactly) {
    EXPECT_EQ(telemetryFileName(23, 1234, kWritten, repeated("Ж", 150)).size(), 255u);
    EXPECT_EQ(telemetryFileName(255, 4294967295u, kWritten, repeated("b", 400)).size(), 255u);
    EXPECT_EQ(telemetryFileName(23, 1234567, kWritten, repeated("Ж", 150)).size(), 254u);
}

} // namespace
} // namespace krn
