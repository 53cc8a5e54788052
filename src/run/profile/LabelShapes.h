#pragma once

#include "run/profile/Pixels.h"
#include "run/profile/TextMetrics.h"

#include <array>
#include <cstdint>
#include <string>

namespace krn {

// A label's outline (seven corners) and where its text's top left goes.
struct LabelShape {
    std::array<Point, 7> corners;
    Point textAt;
};

// A box left of the plot whose point touches (leftMargin, y): the temperature labels.
LabelShape temperatureBox(int leftMargin, int y, TextSize text);
// A tab standing on the plot's bottom and pointing up at x: the time labels. `pointHalf` is
// half the height of the temperature label drawn last, which sets the point's size.
LabelShape timeTab(int x, int bottom, TextSize text, int pointHalf);

// Texts of the labels: °C in decimal, below zero too; time as minutes and two-digit seconds.
std::string temperatureText(std::int64_t temperature);
std::string timeText(std::int64_t seconds);

} // namespace krn
