#pragma once

#include "link/wire/FurnaceStatus.h"
#include "programs/ProgParam.h"
#include "run/RunState.h"
#include "run/profile/ProfilePicture.h"

namespace krn {

// What the run gives the graph of `layer`: how far the furnace is while a program of the layer's
// kind runs, and the run's zone deltas and recorded curve (the telemetry view shows them).
ProfileRun runOnGraph(const ProgParam& layer, const RunState& run, const FurnaceStatus& status);

} // namespace krn
