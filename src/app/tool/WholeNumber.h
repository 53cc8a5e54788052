#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace krn::tool {

// A whole decimal number in [0, max] written as nothing else, or nothing.
inline std::optional<int> wholeNumber(std::string_view text, int max) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0 || value > max)
        return std::nullopt;
    return value;
}

// `count` whole decimal numbers in [min, max] (a minus sign allowed), with `separator` between
// them and nothing else ("400x200", "-5,12"), or nothing.
inline std::optional<std::vector<long>> wholeNumbers(std::string_view text, char separator,
                                                     std::size_t count, long min, long max) {
    std::vector<long> values;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (values.size() < count) {
        long value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc{} || value < min || value > max)
            return std::nullopt;
        values.push_back(value);
        at = next;
        if (values.size() < count) {
            if (at == end || *at != separator)
                return std::nullopt;
            ++at;
        }
    }
    if (at != end)
        return std::nullopt;
    return values;
}

} // namespace krn::tool
