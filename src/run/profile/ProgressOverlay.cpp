#include "run/profile/ProgressOverlay.h"

#include <algorithm>

namespace krn {

namespace {

double fractionDone(const ProfileZone& zone, const RunProgress& run) {
    if (zone.shape == ZoneShape::RateRamp) {
        const double change = zone.to - zone.from;
        return change == 0 ? 1.0 : std::clamp((run.temperature - zone.from) / change, 0.0, 1.0);
    }
    const double seconds = zone.duration();
    return seconds > 0 ? std::min(run.zoneTime / seconds, 1.0) : 1.0;
}

} // namespace

std::optional<ProgressEnd> progressEnd(const std::vector<ProfileZone>& zones,
                                       const RunProgress& run) {
    if (zones.empty() || run.zone < zones.front().zone)
        return std::nullopt;
    // The last zone the furnace has reached: the one it runs, or the one before a zone the graph
    // does not show.
    std::size_t index = 0;
    while (index + 1 < zones.size() && zones[index + 1].zone <= run.zone)
        ++index;
    const ProfileZone& zone = zones[index];
    const bool current = run.zone <= zone.lastZone;
    const double fraction = current ? fractionDone(zone, run) : 1.0;
    return ProgressEnd{index, fraction, zone.timeAt(fraction), zone.temperatureAt(fraction)};
}

} // namespace krn
