/*
 * Pins the console's field text handling: parseFiringField and parsePressingField turn typed text
 * into a ParsedField with a status, a full-width value, a 16-bit stored value and a time flag;
 * formatMinSec and firingFieldText turn stored values back into text; filterFiringKey and
 * filterPressingKey decide what each key does; and testFiringFields and testPressingFields
 * range-test a whole page of texts, naming the first failing field. Each case table pairs an input
 * with the expected outcome and is checked in a loop under a trace naming the case.
 */
#include "programs/FieldParsing.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

// One firing parse case: param is the field index, and stored is only compared when status is Ok.
struct FiringCase {
    const char* text;
    std::size_t param;
    FieldStatus status;
    std::uint16_t stored;
    bool isTime;
};

TEST(FieldParsing, firingFieldTextsBecomeValues) {
    // Times are minutes*60+seconds: "2:5" and "2:05" give 125, "2:" gives 120, ":30" gives 30;
    // seconds of 60 or more, or three second digits, give BadTimeFormat. Plain numbers wrap modulo
    // 65536 when stored: "99999" gives 99999-65536=34463 and "65536" gives 0.
    const FiringCase cases[] = {
        {"", 11, FieldStatus::Ok, 1, false}, // empty heating rate stores 1
        {"", 0, FieldStatus::Ok, 0, false},  // any other empty field stores 0
        {"", 12, FieldStatus::Ok, 0, false},
        {"940", 10, FieldStatus::Ok, 940, false},
        {"2:5", 12, FieldStatus::Ok, 125, true},
        {"2:05", 12, FieldStatus::Ok, 125, true},
        {":30", 12, FieldStatus::Ok, 30, true},
        {"2:", 12, FieldStatus::Ok, 120, true},
        {"1:30", 19, FieldStatus::Ok, 90, true},
        {"60:00", 12, FieldStatus::Ok, 3600, true},
        {"2:75", 12, FieldStatus::BadTimeFormat, 0, true},
        {"2:123", 12, FieldStatus::BadTimeFormat, 0, true},
        {"2:60", 12, FieldStatus::BadTimeFormat, 0, true},
        {"1:30", 0, FieldStatus::Ok, 90, true},  // pasted into another field, still read as time
        {"65536", 1, FieldStatus::Ok, 0, false}, // wraps when stored...
        {"99999", 4, FieldStatus::Ok, 34463, false},
        {"12a", 4, FieldStatus::NotANumber, 0, false},
        {"1:2:3", 12, FieldStatus::NotANumber, 0, true},
        {"-5", 4, FieldStatus::NotANumber, 0, false},
        {" 5", 4, FieldStatus::NotANumber, 0, false},
    };
    for (const FiringCase& c : cases) {
        const ParsedField field = parseFiringField(c.text, c.param);
        SCOPED_TRACE(std::string("text \"") + c.text + "\" param " + std::to_string(c.param));
        EXPECT_EQ(field.status, c.status);
        EXPECT_EQ(field.isTime, c.isTime);
        if (c.status == FieldStatus::Ok) {
            // A failed parse's stored value is not pinned, so it is only compared for Ok cases.
            EXPECT_EQ(field.stored(), c.stored);
        }
    }
}

TEST(FieldParsing, wrappedValueKeepsItsFullWidthForTheRangeTest) {
    // value keeps the full 32-bit number, so the range test sees 65536 rather than the wrapped 0;
    // text too large for 32 bits saturates at 0xFFFFFFFF, also in the minutes of a time.
    EXPECT_EQ(parseFiringField("65536", 1).value, 65536u);
    EXPECT_EQ(parseFiringField("99999999999", 1).value, 0xFFFFFFFFu); // saturates, no overflow
    EXPECT_EQ(parseFiringField("99999999999:00", 12).value, 0xFFFFFFFFu);
}

TEST(FieldParsing, pressingFieldsHoldDigitsOnly) {
    EXPECT_EQ(parsePressingField("").stored(), 0);
    EXPECT_EQ(parsePressingField("920").stored(), 920);
    // Pressing fields take digits only, so a time text is NotANumber there.
    EXPECT_EQ(parsePressingField("1:30").status, FieldStatus::NotANumber);
    EXPECT_EQ(parsePressingField("x").status, FieldStatus::NotANumber);
}

TEST(FieldParsing, timeFieldsShowMinutesAndSeconds) {
    // Seconds are padded to two digits and minutes are not capped, so 3600 shows as "60:00" and 0
    // as "0:00".
    EXPECT_EQ(formatMinSec(125), "2:05");
    EXPECT_EQ(formatMinSec(3600), "60:00");
    EXPECT_EQ(formatMinSec(0), "0:00");
    // firingFieldText(value, param, flags): field 12 is always shown as a time, field 19 only when
    // the flags bit 1 is set, and any other field as a plain number whatever the flags.
    EXPECT_EQ(firingFieldText(90, 12, 0), "1:30"); // the firing hold is always a time
    EXPECT_EQ(firingFieldText(90, 19, 1), "1:30"); // vacuum off as a time
    EXPECT_EQ(firingFieldText(900, 19, 0), "900"); // vacuum off as a temperature
    EXPECT_EQ(firingFieldText(90, 10, 1), "90");
}

struct KeyCase {
    char32_t key;
    std::size_t param;
    const char* text;
    KeyAction action;
};

TEST(FieldParsing, firingKeyFilter) {
    // Only fields 12 and 19 take a colon: ':' is accepted there once, '.' turns into TypeColon,
    // and a second colon is dropped; in other fields both are dropped, as is any non-digit key,
    // including non-ASCII.
    const KeyCase cases[] = {
        {'7', 0, "", KeyAction::Accept},
        {kKeyBackspace, 0, "12", KeyAction::Accept},
        {kKeyEnter, 4, "12", KeyAction::RunExitTest},
        {'a', 0, "", KeyAction::Drop},
        {'.', 0, "1", KeyAction::Drop},
        {':', 0, "1", KeyAction::Drop},
        {'.', 12, "1", KeyAction::TypeColon},
        {':', 12, "1", KeyAction::Accept},
        {'.', 19, "1", KeyAction::TypeColon},
        {':', 19, "", KeyAction::Accept},
        {'.', 12, "1:3", KeyAction::Drop}, // one ':' only
        {':', 19, "1:", KeyAction::Drop},
        {U'ж', 12, "", KeyAction::Drop},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key) + " param " + std::to_string(c.param));
        EXPECT_EQ(filterFiringKey(c.key, c.param, c.text), c.action);
    }
}

TEST(FieldParsing, pressingKeyFilterDropsAllButDigits) {
    EXPECT_EQ(filterPressingKey('5'), KeyAction::Accept);
    EXPECT_EQ(filterPressingKey(kKeyBackspace), KeyAction::Accept);
    EXPECT_EQ(filterPressingKey(kKeyEnter), KeyAction::RunExitTest);
    EXPECT_EQ(filterPressingKey('.'), KeyAction::Drop);
    EXPECT_EQ(filterPressingKey(':'), KeyAction::Drop);
}

// A firing layer whose fields all pass the range test.
std::array<std::string, kFiringFieldCount> validFiringTexts() {
    // Index 12 "1:00" is a 60 s firing hold and index 19 "929" a vacuum-off temperature just below
    // the 930 firing temperature.
    return {"450", "2",  "40",   "2",   "500", "2", "100", "2", "650", "1",
            "930", "55", "1:00", "650", "0",   "0", "650", "1", "450", "929"};
}

struct FieldTestCase {
    std::size_t param;
    const char* text;
    std::optional<FieldTestFailure> expected;
};

TEST(FieldParsing, firingFieldRangeTestStopsAtTheFirstBadField) {
    // Each case edits one field of the valid page; the failure's second member is true only for a
    // malformed time ("2:75", "1:60") and false for a value out of range. "65536" fails because
    // the test uses the full-width value, not the wrapped 0.
    const FieldTestCase cases[] = {
        {0, "19", FieldTestFailure{0, false}},
        {0, "701", FieldTestFailure{0, false}},
        {0, "700", std::nullopt},
        {0, "20", std::nullopt},
        {1, "16", FieldTestFailure{1, false}},
        {2, "101", FieldTestFailure{2, false}},
        {4, "1201", FieldTestFailure{4, false}},
        {11, "", std::nullopt}, // empty heating rate reads 1
        {11, "0", FieldTestFailure{11, false}},
        {11, "141", FieldTestFailure{11, false}},
        {12, "60:01", FieldTestFailure{12, false}},
        {12, "3600", std::nullopt},
        {12, "2:75", FieldTestFailure{12, true}},
        {19, "1:60", FieldTestFailure{19, true}},
        {18, "0", std::nullopt},
        {1, "65536", FieldTestFailure{1, false}}, // would wrap to 0 and pass
        {5, "1a", FieldTestFailure{5, false}},
    };
    for (const FieldTestCase& c : cases) {
        auto texts = validFiringTexts();
        texts[c.param] = c.text;
        SCOPED_TRACE(std::string("param ") + std::to_string(c.param) + " text " + c.text);
        EXPECT_EQ(testFiringFields(texts), c.expected);
    }
    auto twoBad = validFiringTexts();
    // Field 17 is set before field 3, yet field 3 is named: the test scans fields in index order,
    // not the order they were edited.
    twoBad[17] = "16";
    twoBad[3] = "16";
    EXPECT_EQ(testFiringFields(twoBad), (FieldTestFailure{3, false}));
}

TEST(FieldParsing, pressingFieldRangeTest) {
    // A pressing page that passes the field test; each case below changes one field of a copy.
    const std::array<std::string, kPressingFieldCount> valid{"700", "950", "60", "20",
                                                             "0",   "6",   "0",  "1"};
    EXPECT_EQ(testPressingFields(valid), std::nullopt);
    const FieldTestCase cases[] = {
        {0, "701", FieldTestFailure{0, false}},
        {1, "1201", FieldTestFailure{1, false}},
        {2, "0", FieldTestFailure{2, false}},
        {4, "60", FieldTestFailure{4, false}},
        {6, "59", std::nullopt},
        {7, "16", FieldTestFailure{7, false}},
        {5, "1:00", FieldTestFailure{5, false}},
    };
    for (const FieldTestCase& c : cases) {
        auto texts = valid;
        texts[c.param] = c.text;
        SCOPED_TRACE(std::string("param ") + std::to_string(c.param) + " text " + c.text);
        EXPECT_EQ(testPressingFields(texts), c.expected);
    }
}

} // namespace
} // namespace krn
