#pragma once

#include "programs/ProgParam.h"
#include "run/ZoneTable.h"

#include <cstdint>

namespace krn {

// A zone's offset from its plan: the seconds spent in it less its planned duration, as the graph
// uses it to keep the planned profile in step with the furnace. Integer arithmetic, but for the
// floating-point ramp that is truncated once at the end; the result keeps its low 16 bits. A
// zero rate plans no time for the ramp.
std::int16_t zoneDelta(const DeltaPlan& plan, std::uint16_t zoneSeconds, const ProgParam& layer);

} // namespace krn
