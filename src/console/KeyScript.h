#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krn {

// A scripted key for the screenshot aid: a letter, F7, Esc, or a wait of some milliseconds.
struct ScriptedKey {
    enum class Kind : std::uint8_t { Letter, F7, Escape, Wait };
    Kind kind = Kind::Letter;
    char32_t letter = 0;  // a Latin capital, for a letter
    std::uint32_t ms = 0; // for a wait
    bool operator==(const ScriptedKey&) const = default;
};

// "A,F7,Esc,wait:1500": the keys in order; nothing when an entry is none of these (a letter is
// one Latin letter, either case; a wait at most a minute).
std::optional<std::vector<ScriptedKey>> parseKeyScript(std::string_view text);

} // namespace krn
