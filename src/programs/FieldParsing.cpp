/*
 * Turns the text of firing and pressing parameter fields into values, filters keys typed into them
 * and runs their range tests. Text goes through parseFiringField or parsePressingField, which
 * split "m:ss" time text from plain digits, and testField checks the result against the field's
 * range in ParamLimits. The whole-layer tests stop at the first failing field in parameter order.
 * firingFieldText and formatMinSec go the other way, from a stored value to the shown text.
 */
#include "programs/FieldParsing.h"

#include "core/texts/ProgramTexts.h"
#include "programs/ParamLimits.h"

#include <cstdio>
#include <limits>

namespace krn {

namespace {

bool isDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

// Decimal digits to a number that saturates instead of overflowing; nothing for other text.
std::optional<std::uint32_t> parseDigits(std::string_view digits) {
    constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t value = 0;
    for (const char c : digits) {
        if (!isDigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        const auto digit = static_cast<std::uint32_t>(c - '0');
        // Example with "4294967296": after 429496729 the last digit 6 meets (4294967295 - 6) / 10
        // = 429496728, which is smaller, so the value sticks at the maximum.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return value;
}

ParsedField parseTime(std::string_view text, std::size_t colon) {
    // Any second ':' lands in secondsText and fails parseDigits, so "1:2:3" is NotANumber.
    const auto minutes = parseDigits(text.substr(0, colon));
    const std::string_view secondsText = text.substr(colon + 1);
    const auto seconds = parseDigits(secondsText);
    if (!minutes || !seconds)
        return {FieldStatus::NotANumber, 0, true};
    // The length test catches "0:005" as BadTimeFormat although its value is only 5; "1:5" passes
    // as 65 seconds.
    if (secondsText.size() > 2 || *seconds > 59)
        return {FieldStatus::BadTimeFormat, 0, true};
    // Widened to 64 bits so minutes up to the 32-bit maximum times 60 cannot wrap, then clipped so
    // the range test still sees a value too big.
    const std::uint64_t total = std::uint64_t{*minutes} * 60 + *seconds;
    const auto clipped =
        static_cast<std::uint32_t>(total > std::numeric_limits<std::uint32_t>::max()
                                       ? std::numeric_limits<std::uint32_t>::max()
                                       : total);
    return {FieldStatus::Ok, clipped, true};
}

ParsedField parseNumber(std::string_view text) {
    const auto value = parseDigits(text);
    if (!value)
        return {FieldStatus::NotANumber, 0, false};
    return {FieldStatus::Ok, *value, false};
}

std::optional<FieldTestFailure> testField(const ParsedField& field, std::size_t param,
                                          const FieldRange& range) {
    // Only a bad time format asks for the "mm:ss" warning; NotANumber and out-of-range values just
    // send the focus back.
    if (field.status == FieldStatus::BadTimeFormat)
        return FieldTestFailure{param, true};
    if (field.status != FieldStatus::Ok || !range.contains(field.value))
        return FieldTestFailure{param, false};
    return std::nullopt;
}

} // namespace

ParsedField parseFiringField(std::string_view text, std::size_t param) {
    if (text.empty())
        return {FieldStatus::Ok, firingEmptyValue(param), false};
    const std::size_t colon = text.find(':');
    if (colon != std::string_view::npos)
        return parseTime(text, colon);
    return parseNumber(text);
}

ParsedField parsePressingField(std::string_view text) {
    if (text.empty())
        return {FieldStatus::Ok, 0, false};
    return parseNumber(text);
}

std::string formatMinSec(std::uint32_t seconds) {
    char buffer[24];
    // Example: 125 seconds gives "2:05". The buffer holds the largest minutes value of a 32-bit
    // count plus ":59".
    std::snprintf(buffer, sizeof buffer, "%u:%02u", seconds / 60, seconds % 60);
    return buffer;
}

std::string firingFieldText(std::uint16_t value, std::size_t param, std::uint8_t flags) {
    // The vacuum switch-off shows as a time only when the layer's flags are set; otherwise it
    // shows its digits as a temperature.
    const bool asTime = param == kFiringHoldParam || (param == kVacuumOffParam && flags != 0);
    return asTime ? formatMinSec(value) : std::to_string(value);
}

KeyAction filterFiringKey(char32_t key, std::size_t param, std::string_view text) {
    if (key == kKeyBackspace || isDigit(key))
        return KeyAction::Accept;
    if (key == kKeyEnter)
        return KeyAction::RunExitTest;
    const bool timeField = param == kFiringHoldParam || param == kVacuumOffParam;
    // A colon is offered only in the two time fields and only while none is typed yet, so a typed
    // field holds at most one ':'.
    if (!timeField || text.find(':') != std::string_view::npos)
        return KeyAction::Drop;
    if (key == '.')
        return KeyAction::TypeColon;
    return key == ':' ? KeyAction::Accept : KeyAction::Drop;
}

KeyAction filterPressingKey(char32_t key) {
    if (key == kKeyBackspace || isDigit(key))
        return KeyAction::Accept;
    return key == kKeyEnter ? KeyAction::RunExitTest : KeyAction::Drop;
}

std::optional<FieldTestFailure> testFieldText(bool pressing, std::size_t param,
                                              std::string_view text) {
    // at() throws std::out_of_range for a parameter number beyond the table.
    if (pressing)
        return testField(parsePressingField(text), param, kPressingFields.at(param));
    return testField(parseFiringField(text, param), param, kFiringFields.at(param));
}

std::optional<FieldTestFailure>
testFiringFields(const std::array<std::string, kFiringFieldCount>& texts) {
    // Returning on the first failure means the lowest-numbered bad field is the one reported.
    for (std::size_t param = 0; param < kFiringFieldCount; ++param) {
        if (auto failure = testFieldText(false, param, texts[param]))
            return failure;
    }
    return std::nullopt;
}

std::optional<FieldTestFailure>
testPressingFields(const std::array<std::string, kPressingFieldCount>& texts) {
    for (std::size_t param = 0; param < kPressingFieldCount; ++param) {
        if (auto failure = testFieldText(true, param, texts[param]))
            return failure;
    }
    return std::nullopt;
}

const TextPair& vacuumOffUnit(std::uint8_t flags) {
    return flags != 0 ? texts::programs::kUnitMinSec : texts::programs::kUnitCelsius;
}

} // namespace krn
