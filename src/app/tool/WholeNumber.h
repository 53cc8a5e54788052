#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace krn::tool {

// A whole decimal number in [0, max] written as nothing else, or nothing.
inline std::optional<int> wholeNumber(std::string_view text, int max) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0 || value > max)
        return std::nullopt;
    return value;
}

} // namespace krn::tool
