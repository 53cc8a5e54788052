/*
 * Tests how console settings are read from and written to an IniFile: the last language, the
 * paired serial number, and a serial number parsed from typed text. Each file-backed case gets its
 * own file, named after the stored text or "none", so no case can see another's key.
 */
#include "console/ConsoleSettings.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace krn {
namespace {

struct LanguageCase {
    const char* stored; // nullptr: key absent
    Language expected;
};

// Only the exact value 1 selects English. An absent key, 0, 7, -1 or non-numeric text all give
// Russian.
TEST(ConsoleSettings, lastLanguageIsEnglishOnlyForOne) {
    const LanguageCase cases[] = {{nullptr, Language::Russian}, {"0", Language::Russian},
                                  {"1", Language::English},     {"7", Language::Russian},
                                  {"-1", Language::Russian},    {"two", Language::Russian}};
    test::TempFolder folder;
    for (const LanguageCase& c : cases) {
        // A separate file per case keeps an earlier case's key from leaking into the absent-key
        // case.
        IniFile file(folder.path() / (std::string("lang") + (c.stored ? c.stored : "none")));
        if (c.stored) {
            ASSERT_TRUE(file.writeString("KRN LAST USER", "LastLanguage", c.stored));
        }
        EXPECT_EQ(settings::readLastLanguage(file), c.expected)
            << "stored " << (c.stored ? c.stored : "(absent)");
    }
}

struct SerialCase {
    const char* stored;
    std::uint32_t expected;
};

// Values above 999999, negative values and overflow read as 0, meaning not paired. "42abc" keeps
// its leading digits, 42. 4294967297 is 2^32 + 1 and must give 0, not the 1 it would wrap to in 32
// bits.
TEST(ConsoleSettings, pairedSerialNumberOutOfRangeMeansNotPaired) {
    const SerialCase cases[] = {{nullptr, 0},   {"0", 0},  {"123456", 123456}, {"999999", 999999},
                                {"1000000", 0}, {"-5", 0}, {"42abc", 42},      {"4294967297", 0}};
    test::TempFolder folder;
    for (const SerialCase& c : cases) {
        IniFile file(folder.path() / (std::string("sn") + (c.stored ? c.stored : "none")));
        if (c.stored) {
            ASSERT_TRUE(file.writeString("KRN PAIRING", "KRN_SN", c.stored));
        }
        EXPECT_EQ(settings::readPairedSerialNumber(file), c.expected)
            << "stored " << (c.stored ? c.stored : "(absent)");
    }
}

// Parsing keeps leading digits up to the first non-digit ("12a3" gives 12) and drops leading zeros
// ("000123" gives 123). Empty text, seven digits and an overflowing run all give 0.
TEST(ConsoleSettings, typedSerialNumberKeepsItsLeadingDigitsUpToSixDigitsOfValue) {
    const SerialCase cases[] = {{"", 0},
                                {"0", 0},
                                {"000123", 123},
                                {"999999", 999999},
                                {"1000000", 0},
                                {"12a3", 12},
                                {"99999999999999999999999", 0}};
    for (const SerialCase& c : cases)
        EXPECT_EQ(settings::serialNumberFromText(c.stored), c.expected) << "typed " << c.stored;
}

// The value is stored as plain decimal text under KRN PAIRING/KRN_SN and reads back unchanged.
TEST(ConsoleSettings, pairedSerialNumberReadsBackAsWritten) {
    test::TempFolder folder;
    IniFile file(folder.path() / "console_parameters.ini");
    ASSERT_TRUE(settings::writePairedSerialNumber(file, 654321));
    EXPECT_EQ(file.readString("KRN PAIRING", "KRN_SN", ""), "654321");
    EXPECT_EQ(settings::readPairedSerialNumber(file), 654321u);
}

} // namespace
} // namespace krn
