#pragma once

#include "run/profile/GraphView.h"
#include "run/profile/Pixels.h"
#include "run/profile/TextMetrics.h"

#include <cstdint>

namespace krn {

struct CanvasSize {
    int width = 0;
    int height = 0;
};

// Where the temperature labels end: the standard console keeps the width of "000000" for them,
// the quick console that of "00000" and 2 pixels more.
enum class MarginRule : std::uint8_t { Standard, Quick };

// How a value between whole degrees or seconds is read: the standard console truncates toward
// zero, the quick console rounds to the nearest.
enum class ReadoutRounding : std::uint8_t { Truncate, Round };
ReadoutRounding readoutRounding(MarginRule rule);
// `value` as a whole number by `rounding`, held far inside 64 bits.
std::int64_t wholeReadout(double value, ReadoutRounding rounding);
int leftMargin(MarginRule rule, const TextMetrics& metrics);

// The plot on a canvas of a given size for a window: its edges and its scales. Time t lies at
// x = (t - timeFrom)·xScale + leftMargin, temperature T at y = plotHeight - (T - tMin)·yScale.
struct PlotFrame {
    static constexpr int kRightMargin = 40;
    // Kept free above the plot's lowest temperature for the time labels.
    static constexpr int kBottomMargin = 20;

    int width = 0;
    int height = 0;
    int leftMargin = 0;
    int plotWidth = 0;  // the plot's right end
    int plotHeight = 0; // the plot's bottom
    std::int32_t tMin = 0;
    std::int32_t timeFrom = 0;
    double xScale = 0; // pixels per second; 0 when the canvas is narrower than its margins
    double yScale = 0; // pixels per °C; 0 when the canvas is lower than its margins

    // Nothing can be drawn: the canvas is smaller than its margins.
    bool empty() const { return xScale <= 0 || yScale <= 0; }
    double x(double time) const { return (time - timeFrom) * xScale + leftMargin; }
    double y(double temperature) const { return plotHeight - (temperature - tMin) * yScale; }
    PointF at(double time, double temperature) const { return {x(time), y(temperature)}; }
    // The canvas and `room` pixels around it, where lines are cut so that no pen's edge shows.
    RectF clip(double room) const { return {-room, -room, width + room, height + room}; }
    // The time and temperature at a pixel as whole numbers (not for an empty frame).
    std::int64_t timeAt(int pixelX, ReadoutRounding rounding = ReadoutRounding::Truncate) const;
    std::int64_t temperatureAt(int pixelY,
                               ReadoutRounding rounding = ReadoutRounding::Truncate) const;
};

// A span below 1 counts as 1, so that a window the check would refuse never mirrors the plot.
PlotFrame plotFrame(CanvasSize canvas, int leftMargin, const GraphView& view);

} // namespace krn
