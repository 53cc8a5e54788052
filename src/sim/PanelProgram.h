#pragma once

#include "sim/LibraryStore.h"
#include "sim/StepProgram.h"

namespace krn::sim {

// The step program the controller builds from a stored layer record when a program is started
// from its own panel: a firing program from P0..P19 and the flags, or a pressing program from
// Q0..Q7 when the flags mark a pressing layer.
StepProgram panelProgram(const LayerRecord& record);

} // namespace krn::sim
