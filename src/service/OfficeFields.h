#pragma once

#include "core/TextPair.h"
#include "service/ControllerParams.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace krn {

// One parameter of the controller's block that the office window edits: where it lies, how wide
// it is, and its limits. Values below the lower limit are ignored; values above the upper one are
// clamped to it.
struct OfficeField {
    TextPair label;
    std::size_t offset;
    std::uint8_t width; // bytes: 1 or 2
    std::uint16_t lower;
    std::uint16_t upper;
};

// The nine edited parameters in the window's order.
extern const std::array<OfficeField, 9> kOfficeFields;

// What an edit's text does to its field as it is typed: the value stored (none: nothing is
// stored or logged) and, when the value was clamped, the text the edit shows instead.
struct OfficeEdit {
    std::optional<std::uint16_t> stored;
    std::optional<std::string> replacement;
};

// The edit rule of every office parameter. An empty edit counts as 0. The limits are checked
// on the number as typed, before it is cut to the field's width, so "65636" clamps rather than
// wrapping round to 100. A value below the lower limit, or text that is no number (pasted), is
// not stored.
OfficeEdit officeEdit(const OfficeField& field, std::string_view text);
// The text an edit shows once the operator leaves it: a text that stored nothing gives way to the
// value the field holds, `current`.
std::string officeTextOnLeave(const OfficeField& field, std::string_view text,
                              std::uint16_t current);

std::uint16_t officeValue(const OfficeField& field,
                          std::span<const std::uint8_t, ControllerParams::kSize> block);
void setOfficeValue(const OfficeField& field,
                    std::span<std::uint8_t, ControllerParams::kSize> block, std::uint16_t value);

} // namespace krn
