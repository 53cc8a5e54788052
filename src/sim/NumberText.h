#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace krn::sim {

// The whole of `text` read as a number within [low, high]; empty when it is not one.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text, Number low, Number high) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace krn::sim
