#pragma once

#include "run/profile/Colour.h"
#include "run/profile/GraphView.h"
#include "run/profile/ProfileKind.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace krn {

enum class ZoneShape : std::uint8_t {
    Hold,       // a level held for a time
    RateRamp,   // a heat-up at a rate in °C per minute
    TimedSlope, // a change of temperature over a set time
};

// One zone of the planned profile, laid out in seconds from the program's start.
struct ProfileZone {
    std::uint8_t zone = 0;     // the furnace zone it stands for (the first of a shared pair)
    std::uint8_t lastZone = 0; // the last furnace zone it stands for
    ZoneShape shape = ZoneShape::Hold;
    std::int32_t from = 0; // °C
    std::int32_t to = 0;
    double start = 0; // s
    double end = 0;
    // Chamber closing outside the telemetry view has no width and is not drawn.
    bool drawn = true;
    // Its end point is a node of the profile.
    bool node = true;
    std::optional<Colour> fill; // none when it is not drawn
    std::optional<Colour> line;

    double duration() const { return end - start; }
    // Its time and temperature at `fraction` of the way through it.
    double timeAt(double fraction) const { return std::lerp(start, end, fraction); }
    double temperatureAt(double fraction) const {
        return std::lerp(static_cast<double>(from), static_cast<double>(to), fraction);
    }
};

// The zones of the layer's profile in the order the furnace runs them: 14 for firing (13 and 14
// as one, chamber closing included), 4 for pressing (10 and 11 as one). No zone runs backwards:
// a duration below 0, and a stretched ramp below 1 second, take no time. In the telemetry view
// every zone with a zone delta slot is stretched by it.
std::vector<ProfileZone> profileZones(const ProgParam& layer, bool telemetryView,
                                      const ZoneDeltas& zoneDelta);

// A corner of the profile: the end of a zone that has a node; in pressing also the start.
struct ProfileNode {
    double time = 0;
    std::int32_t temperature = 0;
};
std::vector<ProfileNode> profileNodes(ProfileKind kind, const std::vector<ProfileZone>& zones);

} // namespace krn
