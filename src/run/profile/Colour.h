#pragma once

#include <cstdint>
#include <string>

namespace krn {

// A colour as 0xRRGGBB, the order painters and style sheets take.
struct Colour {
    std::uint32_t rgb = 0;
    bool operator==(const Colour&) const = default;
};

// The colour of a platform colour value (0x00BBGGRR), the order the furnace's colour tables are
// written in. Every table colour of the graph passes through here.
constexpr Colour colourFromBgr(std::uint32_t bgr) {
    return {((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu)};
}

// "#RRGGBB".
std::string colourName(Colour colour);

} // namespace krn
