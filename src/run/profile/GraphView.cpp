/*
 * Works out the full view for a layer. The temperature window comes from the set-points the graph
 * shows, widened by a margin, and the time window from the layer's planned duration. That duration
 * is summed from the layer's parameters in integer arithmetic, except for the rate-dependent
 * heat-up, and in the telemetry view it grows by the recorded zone deltas. Each result is written
 * to the current and full fields together, so the zoom's bounds match the new window.
 */
#include "run/profile/GraphView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>

namespace krn {

namespace {

constexpr std::int64_t kRoomAbove = 100;
constexpr std::int64_t kNoRoomFrom = 1100;   // this hot or hotter: no room above
constexpr std::int64_t kRoomBelowFrom = 100; // hotter than this: a full 100 °C below
constexpr std::int64_t kRoomBelowCold = 10;  // otherwise only 10
constexpr std::int64_t kEmptyOpeningSeconds = 15;

std::int32_t toInt32(double value) {
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    // The seconds are truncated toward zero, then held to the int32 range.
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), kLow, kHigh));
}

// Seconds of the planned firing: 240 °C a minute for the two fixed heat-ups, one second per
// degree of the cooling to the opening temperature.
double firingSeconds(const ProgParam::Values& v) {
    auto p = [&v](std::size_t i) {
        return std::int64_t{v[i]};
    };
    const std::int64_t minutes = p(1) + p(3) + p(5) + p(7) + p(9) + p(14) + p(15) + p(17);
    // Integer division: a rise from 20 to 580 °C takes 560/4 = 140 s.
    const std::int64_t whole = p(12) + 60 * minutes + (p(4) - p(0)) / 4 + (p(8) - p(4)) / 4 +
                               (p(13) - p(16)) + (p(17) == 0 ? kEmptyOpeningSeconds : 0);
    return static_cast<double>(whole) +
           60.0 * static_cast<double>(p(10) - p(8)) / static_cast<double>(std::max<int>(1, v[11]));
}

double pressingSeconds(const ProgParam::Values& v) {
    auto q = [&v](std::size_t i) {
        return std::int64_t{v[i]};
    };
    const double heatUp =
        std::trunc(60.0 * static_cast<double>(q(1) - q(0)) / std::max<int>(1, v[2]));
    return static_cast<double>(q(4) + q(6) + 60 * (q(3) + q(5) + q(7)) +
                               (q(7) == 0 ? kEmptyOpeningSeconds : 0)) +
           heatUp;
}

} // namespace

void TotalScale(GraphView& view, const ProgParam& layer, const ZoneDeltas& zoneDelta) {
    static constexpr std::array<std::size_t, 6> kFiringShown{0, 4, 8, 10, 13, 16};
    static constexpr std::array<std::size_t, 2> kPressingShown{0, 1};
    const std::span<const std::size_t> shown = layer.isPressing()
                                                   ? std::span<const std::size_t>(kPressingShown)
                                                   : std::span<const std::size_t>(kFiringShown);
    const ProgParam::Values& v = layer.values;
    std::int64_t low = v[shown.front()];
    std::int64_t high = low;
    for (const std::size_t param : shown) {
        low = std::min<std::int64_t>(low, v[param]);
        high = std::max<std::int64_t>(high, v[param]);
    }
    if (high < kNoRoomFrom)
        high += kRoomAbove;
    // A lowest set-point of 400 gives 300; one of 20 gives 10.
    low -= low > kRoomBelowFrom ? kRoomAbove : kRoomBelowCold;
    view.tMin = static_cast<std::int32_t>(low);
    view.tMax = static_cast<std::int32_t>(high);
    view.fullTMin = view.tMin;

    double seconds = layer.isPressing() ? pressingSeconds(v) : firingSeconds(v);
    if (view.telemetryView)
        seconds += std::accumulate(zoneDelta.begin(), zoneDelta.end(), 0.0);
    view.timeFrom = 0;
    view.timeTo = toInt32(seconds);
    view.fullTimeTo = view.timeTo;
}

} // namespace krn
