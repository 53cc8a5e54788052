/*
 * Centres a new window on the clicked point on each axis and clamps it to the full view and the
 * hottest shown temperature. Each axis is changed only when its clamped window is still usable.
 */
#include "run/profile/GraphZoom.h"

#include <algorithm>

namespace krn {

namespace {

constexpr std::int64_t kHottestShown = 1200;
constexpr std::int64_t kShortestSeconds = 2;

struct Window {
    std::int64_t low;
    std::int64_t high;
};

Window around(std::int64_t centre, std::int64_t span, ZoomDirection direction) {
    // In: a quarter span on each side halves the width; out: a full span on each side doubles it.
    // A 400 °C span clicked at 600 gives 500 to 700 zooming in and 200 to 1000 zooming out.
    const std::int64_t half = direction == ZoomDirection::In ? span / 4 : span;
    return {centre - half, centre + half};
}

} // namespace

void zoom(GraphView& view, const PlotFrame& frame, ZoomDirection direction, Point click) {
    if (frame.empty())
        return;
    Window temperatures =
        around(frame.temperatureAt(click.y), std::int64_t{view.tMax} - view.tMin, direction);
    Window times =
        around(frame.timeAt(click.x), std::int64_t{view.timeTo} - view.timeFrom, direction);
    // Held inside the full view first, so that a click left of the axis cannot leave a reversed
    // window behind.
    temperatures.low = std::max<std::int64_t>(temperatures.low, view.fullTMin);
    temperatures.high = std::min(temperatures.high, kHottestShown);
    times.low = std::max<std::int64_t>(times.low, 0);
    times.high = std::min<std::int64_t>(times.high, view.fullTimeTo);
    if (temperatures.low < temperatures.high) {
        view.tMin = static_cast<std::int32_t>(temperatures.low);
        view.tMax = static_cast<std::int32_t>(temperatures.high);
    }
    if (times.low + kShortestSeconds <= times.high) {
        view.timeFrom = static_cast<std::int32_t>(times.low);
        view.timeTo = static_cast<std::int32_t>(times.high);
    }
}

} // namespace krn
