#pragma once

#include "run/profile/Colour.h"
#include "run/profile/LabelShapes.h"
#include "run/profile/Pixels.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace krn {

// What a painter draws for the graph, in painting order. Coordinates are canvas pixels; lines are
// already clipped to the canvas (with room for the pen), so no coordinate is far off it.

// A filled rectangle without an outline.
struct FillRect {
    Rect rect;
    Colour colour;
};

// Connected straight lines through `points` in a pen `width` pixels wide.
struct Polyline {
    std::vector<PointF> points;
    Colour colour;
    int width = 1;
};

// A filled polygon with a 1-pixel outline (the vacuum triangles).
struct Polygon {
    std::vector<Point> corners;
    Colour fill;
    Colour outline;
};

// A filled circle with a 1-pixel outline.
struct Circle {
    Point centre;
    int diameter = 0;
    Colour fill;
    Colour outline;
};

// A text in the canvas font, drawn in its box (the size the text metrics gave it).
struct Text {
    std::string text;
    Rect box;
    Colour colour;
};

enum class LabelAxis : std::uint8_t { Temperature, Time, ReadoutTemperature, ReadoutTime };

// A filled label with a 1-pixel outline, and its text in the box of `textSize` at
// `shape.textAt`.
struct Label {
    LabelAxis axis = LabelAxis::Temperature;
    LabelShape shape;
    std::string text;
    TextSize textSize;
    Colour fill;
    Colour outline;
    Colour textColour;
};

using Primitive = std::variant<FillRect, Polyline, Polygon, Circle, Text, Label>;
using DisplayList = std::vector<Primitive>;

} // namespace krn
