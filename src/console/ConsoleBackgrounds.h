#pragma once

#include <cstdint>

namespace krn {

// Platform colour values (0x00BBGGRR) of the consoles' backgrounds.
inline constexpr std::uint32_t normalBackground = 16775146;  // 0xFFF7EA
inline constexpr std::uint32_t standbyBackground = 0xAAAAAA; // red, green and blue 170

// The background colours of the three windows that follow the furnace's stand-by: the windows
// paint themselves from these on their next refresh.
struct ConsoleBackgrounds {
    std::uint32_t main = normalBackground;    // the standard console
    std::uint32_t welcome = normalBackground; // the welcome screen
    std::uint32_t quick = normalBackground;   // the quick console

    void setAll(std::uint32_t colour) { main = welcome = quick = colour; }
};

} // namespace krn
