/*
 * Lays out the seven-corner outlines of the axis labels from a measured text size, and formats the
 * numbers they show.
 */
#include "run/profile/LabelShapes.h"

#include <cstdio>

namespace krn {

// With leftMargin 100, y 50 and a text 30 by 14 (hh 7), the box spans x 60 to 93 and rows 41 to
// 59, its point reaches (100, 50), and the text starts at (62, 43).
LabelShape temperatureBox(int leftMargin, int y, TextSize text) {
    const int l = leftMargin;
    const int w = text.width;
    const int hh = text.height / 2;
    return {{{
                {l - w - hh - 3, y + hh + 2},
                {l - hh, y + hh + 2},
                {l - hh, y + hh / 2},
                {l, y},
                {l - hh, y - hh / 2},
                {l - hh, y - hh - 2},
                {l - w - hh - 3, y - hh - 2},
            }},
            {l - w - hh - 1, y - hh}};
}

LabelShape timeTab(int x, int bottom, TextSize text, int pointHalf) {
    const int b = bottom;
    const int h = text.height;
    const int hw = text.width / 2;
    const int a = pointHalf;
    return {{{
                {x + hw + 2, b},
                {x + hw + 2, b - h - 2},
                {x + a / 2, b - h - 2},
                {x, b - h - a},
                {x - a / 2, b - h - 2},
                {x - hw - 2, b - h - 2},
                {x - hw - 2, b},
            }},
            {x - hw, b - h}};
}

std::string temperatureText(std::int64_t temperature) {
    return std::to_string(temperature);
}

// The magnitude is negated in unsigned arithmetic, so the lowest int64 value has one too; -75
// gives -1:15, and 3725 gives 62:05, with minutes never wrapped into hours.
std::string timeText(std::int64_t seconds) {
    const std::uint64_t magnitude =
        seconds < 0 ? 0 - static_cast<std::uint64_t>(seconds) : static_cast<std::uint64_t>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%s%llu:%02llu", seconds < 0 ? "-" : "",
                  static_cast<unsigned long long>(magnitude / 60),
                  static_cast<unsigned long long>(magnitude % 60));
    return text;
}

} // namespace krn
