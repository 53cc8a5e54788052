#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace krn {

// Pixel positions on a canvas: x to the right, y down, (0, 0) at the top left.
struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct PointF {
    double x = 0;
    double y = 0;
    bool operator==(const PointF&) const = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

struct RectF {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// A coordinate as a whole pixel, truncated toward zero. Positions far off any canvas are held
// a long way off it first, so that no coordinate overflows an int.
int pixel(double coordinate);
Point pixel(PointF point);

// The part of the segment from `a` to `b` inside `clip`, with its slope kept; nothing when the
// segment misses it.
std::optional<std::pair<PointF, PointF>> clipSegment(PointF a, PointF b, const RectF& clip);

// The runs of the line through `points` that lie inside `clip`, each of two points or more.
std::vector<std::vector<PointF>> clipPolyline(std::span<const PointF> points, const RectF& clip);

} // namespace krn
