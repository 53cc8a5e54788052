/*
 * Turns a recorded sample array into clipped polylines. It walks only the samples near the visible
 * time range and groups them by the pixel column their time falls in. Each column contributes at
 * most four points, and consecutive duplicate points are dropped. clipPolyline then cuts the
 * result into runs, each drawn with a one-pixel pen. The temperature and vacuum entry points
 * differ only in how a sample becomes a value and how a value becomes a y coordinate.
 */
#include "run/profile/CurveTrace.h"

#include <algorithm>
#include <cmath>

namespace krn {

namespace {

constexpr int kFullVacuum = 100;
constexpr int kPen = 1;

// A curve's samples as whole values, and where a value lies on the canvas: lower for a larger
// value, so a column's lowest and highest points are its largest and smallest values, found
// without mapping every sample.
template <typename ValueOf, typename YOf> struct Curve {
    ValueOf value;
    YOf y;
};
template <typename ValueOf, typename YOf> Curve(ValueOf, YOf) -> Curve<ValueOf, YOf>;

// One pixel column's samples, by index: the first, the smallest, the largest and the last.
struct Column {
    double pixel = 0;
    std::size_t first = 0;
    std::size_t smallest = 0;
    std::size_t largest = 0;
    std::size_t last = 0;
};

template <typename C>
void put(std::vector<PointF>& points, const C& curve, const PlotFrame& frame, std::size_t index) {
    // Index i stands for i seconds on the time axis.
    const PointF point{frame.x(static_cast<double>(index)), curve.y(curve.value(index))};
    // Skipping a point equal to the last one reduces a flat column to a single point.
    if (points.empty() || points.back() != point)
        points.push_back(point);
}

template <typename C>
void flush(std::vector<PointF>& points, const C& curve, const PlotFrame& frame,
           const Column& column) {
    put(points, curve, frame, column.first);
    // The two extreme points go in time order, so the line passes through them in the order the
    // samples did.
    put(points, curve, frame, std::min(column.smallest, column.largest));
    put(points, curve, frame, std::max(column.smallest, column.largest));
    put(points, curve, frame, column.last);
}

// The samples whose x is on the canvas, with one more on either side, reduced and clipped.
template <typename C>
std::vector<Polyline> trace(std::size_t count, const C& curve, const PlotFrame& frame,
                            Colour colour) {
    if (count == 0 || frame.empty())
        return {};
    const double limit = static_cast<double>(count - 1);
    const double leftTime = frame.timeFrom - frame.leftMargin / frame.xScale;
    const double rightTime = frame.timeFrom + (frame.width - frame.leftMargin) / frame.xScale;
    // One sample beyond each edge is kept so the line reaches the canvas border; clamping to the
    // last index keeps a short curve within bounds.
    const auto first = static_cast<std::size_t>(std::clamp(std::floor(leftTime) - 1, 0.0, limit));
    const auto last = static_cast<std::size_t>(std::clamp(std::ceil(rightTime) + 1, 0.0, limit));
    std::vector<PointF> points;
    // At most four points per pixel column, with a few spare columns for the samples past the
    // edges.
    points.reserve(4 * (static_cast<std::size_t>(frame.width) + 4));
    Column column{std::floor(frame.x(static_cast<double>(first))), first, first, first, first};
    for (std::size_t i = first + 1; i <= last; ++i) {
        const double pixel = std::floor(frame.x(static_cast<double>(i)));
        // A new column flushes the previous one and starts with this sample as its first,
        // smallest, largest and last.
        if (pixel != column.pixel) {
            flush(points, curve, frame, column);
            column = {pixel, i, i, i, i};
            continue;
        }
        const auto value = curve.value(i);
        if (value < curve.value(column.smallest))
            column.smallest = i;
        if (value > curve.value(column.largest))
            column.largest = i;
        column.last = i;
    }
    flush(points, curve, frame, column);
    std::vector<Polyline> lines;
    // Clipping may split the points into several runs, and each run becomes its own polyline.
    for (std::vector<PointF>& run : clipPolyline(points, frame.clip(kPen)))
        lines.push_back({std::move(run), colour, kPen});
    return lines;
}

} // namespace

std::vector<Polyline> temperatureTrace(std::span<const std::uint16_t> samples,
                                       const PlotFrame& frame, Colour colour) {
    // The zone bits are masked off before the value reaches the y mapping.
    const Curve curve{[samples](std::size_t i) { return samples[i] & kSampleTemperatureBits; },
                      [&frame](int temperature) {
                          return frame.y(temperature);
                      }};
    return trace(samples.size(), curve, frame, colour);
}

double vacuumY(const PlotFrame& frame, double percent) {
    // 0 % maps to plotHeight and 100 % to kBottomMargin; 50 % lies halfway between them.
    return frame.plotHeight - percent * (frame.plotHeight - PlotFrame::kBottomMargin) / kFullVacuum;
}

std::vector<Polyline> vacuumTrace(std::span<const std::uint8_t> vacuum, const PlotFrame& frame,
                                  Colour colour) {
    const Curve curve{[vacuum](std::size_t i) { return std::min<int>(vacuum[i], kFullVacuum); },
                      [&frame](int percent) {
                          return vacuumY(frame, percent);
                      }};
    return trace(vacuum.size(), curve, frame, colour);
}

} // namespace krn
