#pragma once

#include "run/profile/ProfileZones.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace krn {

// The firing zones in which the vacuum switches on and off (0: it does not, or the layer puts
// it where the graph has no place for it). Pressing has none: its markers are fixed.
struct VacuumZones {
    std::uint8_t onZone = 0;
    std::uint8_t offZone = 0;
    bool operator==(const VacuumZones&) const = default;
};
VacuumZones CheckZoneVacuum(const ProgParam& layer);

// Where a marker sits on the profile.
struct MarkerPlace {
    double time = 0;
    double temperature = 0;
    bool operator==(const MarkerPlace&) const = default;
};

struct VacuumMarkers {
    std::optional<MarkerPlace> on;
    std::optional<MarkerPlace> off;
};

// Firing: on at the start of pre-heating, or where the firing heat-up passes the on temperature;
// off where it passes the off temperature, or the off time into the firing hold. A temperature
// off the ramp's ends sits at the nearer end. Pressing: on at the start, off at the end of the
// pressing zone.
VacuumMarkers vacuumMarkers(const ProgParam& layer, const VacuumZones& zones,
                            const std::vector<ProfileZone>& profile);

} // namespace krn
