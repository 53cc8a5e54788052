#include "run/profile/PlotFrame.h"

#include <algorithm>
#include <cmath>

namespace krn {

namespace {

// Beyond any window a zoom or read-out can take, and well inside 64 bits.
constexpr double kFarOff = 1e15;

std::int64_t truncated(double value) {
    return static_cast<std::int64_t>(std::clamp(std::trunc(value), -kFarOff, kFarOff));
}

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

std::int64_t PlotFrame::timeAt(int pixelX) const {
    return truncated(timeFrom + (static_cast<double>(pixelX) - leftMargin) / xScale);
}

std::int64_t PlotFrame::temperatureAt(int pixelY) const {
    return truncated(tMin + (plotHeight - static_cast<double>(pixelY)) / yScale);
}

PlotFrame plotFrame(CanvasSize canvas, int leftMargin, const GraphView& view) {
    PlotFrame frame;
    frame.width = std::max(0, canvas.width);
    frame.height = std::max(0, canvas.height);
    frame.leftMargin = leftMargin;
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
