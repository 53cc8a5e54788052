#pragma once

#include "run/profile/GraphView.h"
#include "run/profile/PlotFrame.h"

namespace krn {

enum class ZoomDirection : std::uint8_t { In, Out };

// A click on the plot with a zoom button down. In: the window halves around the clicked time and
// temperature; out: it doubles. The new window is kept inside the full view (and below
// 1200 °C); an axis whose window would then be empty, or shorter than 2 seconds, stays as it was.
// An empty frame zooms nothing.
void zoom(GraphView& view, const PlotFrame& frame, ZoomDirection direction, Point click);

} // namespace krn
