#pragma once

#include "run/profile/ProfilePicture.h"

#include <cmath>
#include <optional>
#include <string>
#include <variant>

namespace krn::test {

// What a painter may rely on in any picture, whatever the layer, window, run or canvas: rectangles
// on the canvas, lines within a pen's width of it, every other position a whole pixel well inside
// an int, and no more points than the canvas's width can use. The first breach, or nothing.
inline std::optional<std::string> offCanvas(const ProfilePicture& picture) {
    const PlotFrame& frame = picture.frame;
    constexpr int kFar = (1 << 24) + 1000;
    const auto far = [](Point p) {
        return std::abs(p.x) > kFar || std::abs(p.y) > kFar;
    };
    std::size_t points = 0;
    for (const Primitive& primitive : picture.display) {
        if (const auto* fill = std::get_if<FillRect>(&primitive)) {
            const Rect& r = fill->rect;
            if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 ||
                r.x + r.width > frame.width || r.y + r.height > frame.height)
                return "a rectangle off the canvas";
        } else if (const auto* line = std::get_if<Polyline>(&primitive)) {
            if (line->points.size() < 2)
                return "a line of fewer than two points";
            points += line->points.size();
            const double room = line->width;
            for (const PointF p : line->points) {
                if (!std::isfinite(p.x) || !std::isfinite(p.y) || p.x < -room || p.y < -room ||
                    p.x > frame.width + room || p.y > frame.height + room)
                    return "a line off the canvas at " + std::to_string(p.x) + ", " +
                           std::to_string(p.y);
            }
        } else if (const auto* polygon = std::get_if<Polygon>(&primitive)) {
            for (const Point p : polygon->corners) {
                if (far(p))
                    return "a marker far off";
            }
        } else if (const auto* circle = std::get_if<Circle>(&primitive)) {
            if (far(circle->centre))
                return "a node far off";
        } else if (const auto* text = std::get_if<Text>(&primitive)) {
            if (far({text->box.x, text->box.y}))
                return "a text far off";
        } else if (const auto* label = std::get_if<Label>(&primitive)) {
            for (const Point p : label->shape.corners) {
                if (far(p))
                    return "a label far off: " + label->text + " at " + std::to_string(p.x) + ", " +
                           std::to_string(p.y);
            }
        }
    }
    // Two curves of at most four points a pixel column, and the profile's few lines.
    if (points > 16 * (static_cast<std::size_t>(frame.width) + 8) + 200)
        return "more points than the canvas can show: " + std::to_string(points);
    for (const ProfileZone& zone : picture.zones) {
        if (!std::isfinite(zone.start) || !(zone.start <= zone.end) || !std::isfinite(zone.end))
            return "a zone running backwards";
    }
    return std::nullopt;
}

} // namespace krn::test
