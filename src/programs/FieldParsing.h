#pragma once

#include "core/TextPair.h"
#include "programs/ParamLimits.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace krn {

// How the text of a parameter field reads.
enum class FieldStatus : std::uint8_t {
    Ok,
    BadTimeFormat, // "m:ss" with more than two second digits or more than 59 seconds
    NotANumber,    // anything but digits (and one ':' in a firing field): can only be pasted
};

struct ParsedField {
    FieldStatus status = FieldStatus::Ok;
    // The full value before it is cut to 16 bits, so that a range test sees 65536 as too big
    // instead of as 0. Meaningful only when the status is Ok.
    std::uint32_t value = 0;
    bool isTime = false; // the text was "m:ss"

    std::uint16_t stored() const { return static_cast<std::uint16_t>(value & 0xFFFF); }
};

// A firing field: empty gives the empty value of the parameter, "m:ss" gives m * 60 + ss
// (":30" is 30, "2:" is 120), plain digits give the number.
ParsedField parseFiringField(std::string_view text, std::size_t param);
// A pressing field: empty gives 0, digits give the number.
ParsedField parsePressingField(std::string_view text);

// "%u:%02u" of a number of seconds, as the firing hold is shown.
std::string formatMinSec(std::uint32_t seconds);
// The text a firing field shows for a stored value.
std::string firingFieldText(std::uint16_t value, std::size_t param, std::uint8_t flags);
// The unit label of the vacuum switch-off field (`lblVacDimension`): a time or a temperature.
const TextPair& vacuumOffUnit(std::uint8_t flags);

// What a key typed into a parameter field does.
enum class KeyAction : std::uint8_t {
    Accept,
    Drop,
    RunExitTest, // Enter: the field range test runs
    TypeColon,   // '.' in a time field is typed as ':'
};

inline constexpr char32_t kKeyBackspace = 8;
inline constexpr char32_t kKeyEnter = 13;

KeyAction filterFiringKey(char32_t key, std::size_t param, std::string_view text);
KeyAction filterPressingKey(char32_t key);

// The first field that fails the range test on leaving a field, in parameter order.
struct FieldTestFailure {
    std::size_t param = 0;
    bool timeFormat = false; // show the "mm:ss" warning rather than just refocus
    bool operator==(const FieldTestFailure&) const = default;
};

// The range test of one field's text.
std::optional<FieldTestFailure> testFieldText(bool pressing, std::size_t param,
                                              std::string_view text);
std::optional<FieldTestFailure>
testFiringFields(const std::array<std::string, kFiringFieldCount>& texts);
std::optional<FieldTestFailure>
testPressingFields(const std::array<std::string, kPressingFieldCount>& texts);

} // namespace krn
