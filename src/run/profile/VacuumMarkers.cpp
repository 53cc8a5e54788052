/*
 * Places the vacuum on and off markers on a drawn profile. For firing, CheckZoneVacuum uses the
 * layer's parameters to choose the zone of each switch, and vacuumMarkers finds that zone in the
 * profile and turns the on or off value into a time and temperature. Pressing skips the choice and
 * marks the start of zone 7 and the end of zone 9. A zone the profile lacks leaves its marker
 * empty.
 */
#include "run/profile/VacuumMarkers.h"

#include <algorithm>

namespace krn {

namespace {

constexpr std::uint8_t kPreheating = 9;
constexpr std::uint8_t kFiringRamp = 11;
constexpr std::uint8_t kFiringHold = 12;
constexpr std::uint8_t kPressingStart = 7;
constexpr std::uint8_t kPressingEnd = 9;
constexpr std::uint16_t kFullLift = 100; // % of the pre-heating lift that closes the chamber

const ProfileZone* find(const std::vector<ProfileZone>& profile, std::uint8_t zone) {
    const auto it = std::find_if(profile.begin(), profile.end(),
                                 [zone](const ProfileZone& z) { return z.zone == zone; });
    return it == profile.end() ? nullptr : &*it;
}

// Example: a ramp from 500 to 900 with 700 °C gives fraction 0.5, half the ramp's time and
// temperature. A flat ramp puts the marker at its start.
MarkerPlace onRamp(const ProfileZone& ramp, std::uint16_t temperature) {
    const double change = ramp.to - ramp.from;
    const double fraction =
        change == 0 ? 0.0 : std::clamp((temperature - ramp.from) / change, 0.0, 1.0);
    return {ramp.timeAt(fraction), ramp.temperatureAt(fraction)};
}

VacuumMarkers pressingMarkers(const std::vector<ProfileZone>& profile) {
    VacuumMarkers markers;
    if (const ProfileZone* start = find(profile, kPressingStart))
        markers.on = MarkerPlace{start->start, static_cast<double>(start->from)};
    if (const ProfileZone* end = find(profile, kPressingEnd))
        markers.off = MarkerPlace{end->end, static_cast<double>(end->to)};
    return markers;
}

} // namespace

VacuumZones CheckZoneVacuum(const ProgParam& layer) {
    const ProgParam::Values& p = layer.values;
    VacuumZones zones;
    if (layer.isPressing())
        return zones;
    const std::uint16_t on = p[18];
    const std::uint16_t off = p[19];
    // Pre-heating needs the on value to equal p[8] and p[6] to be at least kFullLift. Otherwise an
    // on value between p[8] and p[10] puts it on the firing ramp, and anything else leaves zone 0.
    if (on == p[8] && p[6] >= kFullLift)
        zones.onZone = kPreheating;
    else if (p[8] <= on && on <= p[10])
        zones.onZone = kFiringRamp;
    // With nonzero flags, p[19] counts as an offset into the firing hold and must not exceed
    // p[12]. With zero flags it is a temperature between the on value and p[10].
    if (layer.flags != 0) {
        if (off <= p[12])
            zones.offZone = kFiringHold;
    } else if (on <= off && off <= p[10]) {
        zones.offZone = kFiringRamp;
    }
    return zones;
}

VacuumMarkers vacuumMarkers(const ProgParam& layer, const VacuumZones& zones,
                            const std::vector<ProfileZone>& profile) {
    if (layer.isPressing())
        return pressingMarkers(profile);
    const ProgParam::Values& p = layer.values;
    VacuumMarkers markers;
    const ProfileZone* preheating = find(profile, kPreheating);
    const ProfileZone* ramp = find(profile, kFiringRamp);
    const ProfileZone* hold = find(profile, kFiringHold);
    if (zones.onZone == kPreheating && preheating)
        markers.on = MarkerPlace{preheating->start, static_cast<double>(preheating->from)};
    if (zones.onZone == kFiringRamp && ramp)
        markers.on = onRamp(*ramp, p[18]);
    if (zones.offZone == kFiringRamp && ramp)
        markers.off = onRamp(*ramp, p[19]);
    if (zones.offZone == kFiringHold && hold)
        markers.off = MarkerPlace{hold->start + p[19], static_cast<double>(hold->from)};
    return markers;
}

} // namespace krn
