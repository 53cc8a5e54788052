#pragma once

#include "programs/ProgParam.h"

#include <string>

namespace krn {

// The quick console's vacuum labels of a layer (`lblVacOn`, `lblVacOff`), worked out from the
// layer at every refresh. Firing: the switch-on temperature, and the switch-off as its field
// shows it, with "°C" unless it is a time into the hold. Pressing: the ready temperature, and the
// total hold (firing and pressing) as "m:ss".
struct QuickVacuumLabels {
    std::string on;
    std::string off;
};

QuickVacuumLabels quickVacuumLabels(const ProgParam& layer);

} // namespace krn
