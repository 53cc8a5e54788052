#pragma once

#include "run/profile/ProfileZones.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace krn {

// Where a running program of the layer's kind stands, as the furnace reports it.
struct RunProgress {
    std::uint8_t zone = 0;
    std::uint16_t zoneTime = 0;    // s in the zone
    std::uint16_t temperature = 0; // °C measured
};

// Where the grey of the part already run ends.
struct ProgressEnd {
    std::size_t zoneIndex = 0; // of the profile zone it ends in
    double fraction = 0;       // of the way through that zone
    double time = 0;
    double temperature = 0;
};

// Nothing before the program's first zone (3 for firing, 7 for pressing). Zones before the
// furnace's one are covered whole. A hold or timed slope is covered for the seconds spent in it,
// a heat-up to where it reaches the measured temperature; either way never beyond the zone's
// own ends.
std::optional<ProgressEnd> progressEnd(const std::vector<ProfileZone>& zones,
                                       const RunProgress& run);

} // namespace krn
