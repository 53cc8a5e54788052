#pragma once

#include "run/profile/DisplayList.h"

class QPainter;

namespace krn {

// Paints the graph's display list in order with the painter's font: the console's canvases and
// the report's page alike.
void paintDisplayList(QPainter& painter, const DisplayList& display);

} // namespace krn
