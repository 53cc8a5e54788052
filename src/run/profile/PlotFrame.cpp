/*
 * Derives the plot's edges and scales from a canvas size, a left margin and a window, and maps
 * pixels back to whole times and temperatures by inverting the frame's x() and y().
 */
#include "run/profile/PlotFrame.h"

#include <algorithm>
#include <cmath>

namespace krn {

namespace {

// Beyond any window a zoom or read-out can take, and well inside 64 bits.
constexpr double kFarOff = 1e15;

// Pixels per unit of the window: 400 pixels over a 600 s span give about 0.667, and a span of 0 or
// below is divided as 1. No room at all gives 0, which makes the frame empty.
double scale(std::int64_t pixels, std::int64_t span) {
    return pixels > 0
               ? static_cast<double>(pixels) / static_cast<double>(std::max<std::int64_t>(1, span))
               : 0.0;
}

} // namespace

int leftMargin(MarginRule rule, const TextMetrics& metrics) {
    return rule == MarginRule::Quick ? metrics.measure("00000").width + 2
                                     : metrics.measure("000000").width;
}

ReadoutRounding readoutRounding(MarginRule rule) {
    return rule == MarginRule::Quick ? ReadoutRounding::Round : ReadoutRounding::Truncate;
}

std::int64_t wholeReadout(double value, ReadoutRounding rounding) {
    const double whole = rounding == ReadoutRounding::Round ? std::round(value) : std::trunc(value);
    return static_cast<std::int64_t>(std::clamp(whole, -kFarOff, kFarOff));
}

// This inverts x(): with leftMargin 50, xScale 2 and timeFrom 0, pixel 151 reads 50.5 s, which is
// 50 truncated and 51 rounded.
std::int64_t PlotFrame::timeAt(int pixelX, ReadoutRounding rounding) const {
    return wholeReadout(timeFrom + (static_cast<double>(pixelX) - leftMargin) / xScale, rounding);
}

std::int64_t PlotFrame::temperatureAt(int pixelY, ReadoutRounding rounding) const {
    return wholeReadout(tMin + (plotHeight - static_cast<double>(pixelY)) / yScale, rounding);
}

PlotFrame plotFrame(CanvasSize canvas, int leftMargin, const GraphView& view) {
    PlotFrame frame;
    frame.width = std::max(0, canvas.width);
    frame.height = std::max(0, canvas.height);
    frame.leftMargin = leftMargin;
    // Both are edges, not sizes: the plot ends 40 pixels from the right and on the last pixel row.
    frame.plotWidth = frame.width - PlotFrame::kRightMargin;
    frame.plotHeight = frame.height - 1;
    frame.tMin = view.tMin;
    frame.timeFrom = view.timeFrom;
    frame.xScale = scale(std::int64_t{frame.plotWidth} - leftMargin,
                         std::int64_t{view.timeTo} - view.timeFrom);
    frame.yScale = scale(std::int64_t{frame.plotHeight} - PlotFrame::kBottomMargin,
                         std::int64_t{view.tMax} - view.tMin);
    return frame;
}

} // namespace krn
