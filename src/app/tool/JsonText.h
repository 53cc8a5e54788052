#pragma once

#include <string>
#include <string_view>

namespace krn::tool {

// A JSON string literal of UTF-8 text: quotes and backslashes escaped, control characters as
// \u00XX, everything else kept.
std::string jsonString(std::string_view text);

// A JSON array of the numbers, ", " between them.
template <typename Numbers> std::string jsonArray(const Numbers& numbers) {
    std::string out = "[";
    bool first = true;
    for (const auto number : numbers) {
        if (!first)
            out += ", ";
        first = false;
        out += std::to_string(number);
    }
    return out + "]";
}

} // namespace krn::tool
