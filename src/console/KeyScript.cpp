/*
 * Parses a comma-separated key script into ScriptedKey values. The whole script fails as soon as
 * any one entry cannot be read.
 */
#include "console/KeyScript.h"

#include <charconv>

namespace krn {

namespace {

constexpr std::uint32_t kLongestWait = 60000;

std::optional<ScriptedKey> parseEntry(std::string_view entry) {
    // Named keys must match exactly, so "f7" and "esc" are rejected.
    if (entry == "F7")
        return ScriptedKey{.kind = ScriptedKey::Kind::F7};
    if (entry == "Esc")
        return ScriptedKey{.kind = ScriptedKey::Kind::Escape};
    if (entry.size() == 1) {
        const char c = entry.front();
        // A lowercase letter is stored as its capital: "a" gives 'A'. Any other single character
        // is rejected.
        if (c >= 'a' && c <= 'z')
            return ScriptedKey{.letter = static_cast<char32_t>(c - 'a' + 'A')};
        if (c >= 'A' && c <= 'Z')
            return ScriptedKey{.letter = static_cast<char32_t>(c)};
        return std::nullopt;
    }
    if (entry.starts_with("wait:")) {
        const std::string_view digits = entry.substr(5);
        std::uint32_t ms = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), ms);
        // Rejects "wait:" with no digits, trailing characters as in "wait:10ms", values too large
        // for 32 bits, and waits over 60000 ms.
        if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() ||
            ms > kLongestWait)
            return std::nullopt;
        return ScriptedKey{.kind = ScriptedKey::Kind::Wait, .ms = ms};
    }
    return std::nullopt;
}

} // namespace

std::optional<std::vector<ScriptedKey>> parseKeyScript(std::string_view text) {
    std::vector<ScriptedKey> keys;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const auto key = parseEntry(text.substr(0, comma));
        if (!key)
            return std::nullopt;
        keys.push_back(*key);
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
        // A trailing comma, as in "A,", makes the script invalid, and an empty entry between
        // commas fails in parseEntry. An empty script gives an empty list.
        if (text.empty())
            return std::nullopt;
    }
    return keys;
}

} // namespace krn
