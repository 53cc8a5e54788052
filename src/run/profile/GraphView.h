#pragma once

#include "programs/ProgParam.h"

#include <array>
#include <cstdint>

namespace krn {

// Per zone slot: the seconds a run spent less the seconds planned (the run's `zoneDelta`).
using ZoneDeltas = std::array<std::int16_t, 9>;

// The graph's visible window, one per process and shared by both consoles: temperatures in °C,
// times in seconds from the program's start. The full view's lower temperature and end time
// bound the zoom.
struct GraphView {
    std::int32_t tMin = 0;
    std::int32_t tMax = 1200;
    std::int32_t timeFrom = 0;
    std::int32_t timeTo = 1200;
    std::int32_t fullTMin = 0;
    std::int32_t fullTimeTo = 1200;
    // A saved run is shown: the planned zones stretch by the zone deltas and the recorded curve
    // is drawn over them.
    bool telemetryView = false;

    bool operator==(const GraphView&) const = default;
};

// The full view of the layer: its temperatures with room above and below, and its planned
// duration (stretched by `zoneDelta` in the telemetry view).
void TotalScale(GraphView& view, const ProgParam& layer, const ZoneDeltas& zoneDelta);

} // namespace krn
