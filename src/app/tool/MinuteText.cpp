/*
 * Reads and writes minutes of local time in two fixed digit layouts and checks that they name a
 * real calendar minute. Both readers check the shape and then pass field positions to minuteFrom,
 * which parses the fields and checks their ranges; minuteText writes the dashed form.
 */
#include "app/tool/MinuteText.h"

#include "app/tool/WholeNumber.h"

#include <array>
#include <cstdio>

namespace krn::tool {

namespace {

bool isLeapYear(int year) {
    // Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysIn(int year, int month) {
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1..12, or at() throws; minuteFrom's condition tests the month before it
    // calls this.
    return month == 2 && isLeapYear(year) ? 29 : kDays.at(static_cast<std::size_t>(month - 1));
}

// The fields at their places in `text`, all digits, each `width` wide; nothing otherwise.
struct Field {
    std::size_t at;
    std::size_t width;
};

std::optional<LocalDateTime> minuteFrom(std::string_view text, const std::array<Field, 5>& fields) {
    std::array<int, 5> values{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view digits = text.substr(fields[i].at, fields[i].width);
        // Only digits pass, so wholeNumber cannot fail on these widths; the -1 fallback would
        // still be rejected by the range check.
        if (digits.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        values[i] = wholeNumber(digits, 9999).value_or(-1);
    }
    const auto [year, month, day, hour, minute] = values;
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysIn(year, month) || hour > 23 ||
        minute > 59)
        return std::nullopt;
    // Seconds and the last field are zero.
    return LocalDateTime{year, month, day, hour, minute, 0, 0};
}

} // namespace

std::optional<LocalDateTime> minuteOf(std::string_view text) {
    constexpr std::string_view kShape = "dddd-dd-ddTdd:dd";
    if (text.size() != kShape.size() || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':')
        return std::nullopt;
    return minuteFrom(text, {{{0, 4}, {5, 2}, {8, 2}, {11, 2}, {14, 2}}});
}

// Only the length is checked here; the digit test rejects separators. "202603011015" gives
// 2026-03-01 10:15.
std::optional<LocalDateTime> compactMinuteOf(std::string_view text) {
    if (text.size() != 12)
        return std::nullopt;
    return minuteFrom(text, {{{0, 4}, {4, 2}, {6, 2}, {8, 2}, {10, 2}}});
}

std::string minuteText(const LocalDateTime& minute) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02dT%02d:%02d", minute.year, minute.month,
                  minute.day, minute.hour, minute.minute);
    return text.data();
}

} // namespace krn::tool
