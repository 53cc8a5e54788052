#pragma once

#include "core/TextPair.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace krn {

// The text of the quick console's pop-up hint `number`; none for a number without one.
std::optional<std::string_view> quickHintText(std::uint8_t number, Language language);

} // namespace krn
