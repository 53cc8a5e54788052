#include "run/profile/ProfileZones.h"

#include "run/profile/StageColours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace krn {

namespace {

constexpr int kNo = -1;
constexpr std::uint16_t kFixedRate = 240; // °C per minute of the drying and pre-heating heat-ups
constexpr double kEmptyOpeningSeconds = 15;

enum class Extra : std::uint8_t {
    None,
    // Chamber closing: drawn only in the telemetry view, as wide as its delta, and no node.
    TelemetryOnly,
    // The opening: 0 minutes stands for 15 seconds.
    EmptyOpening,
};

// A zone as the layer's parameters make it: temperatures and times are parameter numbers, kNo
// where the zone has none. Holds and slopes last minutes·60 + seconds; ramps climb at the rate
// parameter's °C per minute, or at the fixed rate.
struct ZoneSpec {
    std::uint8_t zone;
    std::uint8_t lastZone;
    ZoneShape shape;
    std::uint8_t from;
    std::uint8_t to;
    int minutes;
    int seconds;
    int rate;
    int slot; // of the zone deltas
    std::uint8_t fill;
    std::uint32_t lineBgr;
    Extra extra;
};

using enum ZoneShape;
using enum Extra;

constexpr std::array<ZoneSpec, 14> kFiring{{
    // zone, last, shape, from, to, minutes, seconds, rate, slot, fill, line, extra
    {3, 3, Hold, 0, 0, 1, kNo, kNo, kNo, 1, 0xE33AD0, None},
    {4, 4, RateRamp, 0, 4, kNo, kNo, kNo, 1, 2, 0xB8BB2F, None},
    {5, 5, Hold, 4, 4, 3, kNo, kNo, 0, 3, 0xB8BB2F, None},
    {6, 6, Hold, 4, 4, 5, kNo, kNo, kNo, 4, 0xB8BB2F, None},
    {7, 7, RateRamp, 4, 8, kNo, kNo, kNo, 3, 5, 0x3CA5CE, None},
    {8, 8, Hold, 8, 8, 7, kNo, kNo, 2, 6, 0x3CA5CE, None},
    {9, 9, Hold, 8, 8, 9, kNo, kNo, kNo, 7, 0x3CA5CE, None},
    // In the colours of the firing heat-up that follows it.
    {10, 10, Hold, 8, 8, kNo, kNo, kNo, 4, 8, 0x2DAB1C, TelemetryOnly},
    {11, 11, RateRamp, 8, 10, kNo, kNo, 11, 5, 8, 0x2DAB1C, None},
    {12, 12, Hold, 10, 10, kNo, 12, kNo, kNo, 10, 0x2DAB1C, None},
    {13, 14, TimedSlope, 10, 13, 14, kNo, kNo, 6, 11, 0x25BEBB, None},
    {15, 15, Hold, 13, 13, 15, kNo, kNo, kNo, 12, 0xD16742, None},
    // Cooling to the opening temperature is planned as a drop.
    {16, 16, TimedSlope, 13, 16, kNo, kNo, kNo, 7, 13, 0x6743CB, None},
    {18, 18, Hold, 16, 16, 17, kNo, kNo, 8, 13, 0x6743CB, EmptyOpening},
}};

constexpr std::array<ZoneSpec, 4> kPressing{{
    {7, 7, RateRamp, 0, 1, kNo, kNo, 2, 5, 1, 0xE33AD0, None},
    {8, 8, Hold, 1, 1, 3, 4, kNo, kNo, 2, 0xB8BB2F, None},
    {9, 9, Hold, 1, 1, 5, 6, kNo, kNo, 3, 0x3CA5CE, None},
    {10, 11, Hold, 1, 1, 7, kNo, kNo, 8, 4, 0x2DAB1C, None},
}};

double plannedSeconds(const ZoneSpec& form, const ProgParam::Values& v) {
    if (form.shape == RateRamp) {
        const std::uint16_t rate = form.rate == kNo ? kFixedRate : v[form.rate];
        const double change = static_cast<double>(v[form.to]) - v[form.from];
        return 60.0 * change / std::max<std::uint16_t>(rate, 1);
    }
    double seconds = 0;
    if (form.minutes != kNo)
        seconds += 60.0 * v[form.minutes];
    if (form.seconds != kNo)
        seconds += v[form.seconds];
    if (form.extra == EmptyOpening && v[form.minutes] == 0)
        seconds = kEmptyOpeningSeconds;
    return seconds;
}

// A stretched ramp lasts exactly its whole planned seconds and the delta; a hold or slope gets
// the delta added.
double stretchedSeconds(const ZoneSpec& form, double planned, std::int16_t delta) {
    if (form.shape == RateRamp) {
        const double seconds = std::trunc(std::max(planned, 0.0)) + delta;
        return seconds < 1 ? 0 : seconds;
    }
    return planned + delta;
}

std::span<const ZoneSpec> specsOf(ProfileKind kind) {
    return kind == ProfileKind::Firing ? std::span<const ZoneSpec>(kFiring)
                                       : std::span<const ZoneSpec>(kPressing);
}

} // namespace

std::vector<ProfileZone> profileZones(const ProgParam& layer, bool telemetryView,
                                      const ZoneDeltas& zoneDelta) {
    const ProfileKind kind = profileKind(layer);
    const ProgParam::Values& v = layer.values;
    std::vector<ProfileZone> zones;
    double time = 0;
    for (const ZoneSpec& form : specsOf(kind)) {
        ProfileZone zone;
        zone.zone = form.zone;
        zone.lastZone = form.lastZone;
        zone.shape = form.shape;
        zone.from = v[form.from];
        zone.to = v[form.to];
        zone.node = form.extra != TelemetryOnly;
        zone.drawn = form.extra != TelemetryOnly || telemetryView;
        double seconds = 0;
        if (zone.drawn) {
            seconds = plannedSeconds(form, v);
            if (telemetryView && form.slot != kNo)
                seconds = stretchedSeconds(form, seconds, zoneDelta[form.slot]);
            zone.fill = stageColour(kind, form.fill);
            zone.line = colourFromBgr(form.lineBgr);
        }
        zone.start = time;
        zone.end = time + std::max(seconds, 0.0);
        time = zone.end;
        zones.push_back(zone);
    }
    return zones;
}

std::vector<ProfileNode> profileNodes(ProfileKind kind, const std::vector<ProfileZone>& zones) {
    std::vector<ProfileNode> nodes;
    if (kind == ProfileKind::Pressing && !zones.empty())
        nodes.push_back({zones.front().start, zones.front().from});
    for (const ProfileZone& zone : zones) {
        if (zone.node)
            nodes.push_back({zone.end, zone.to});
    }
    return nodes;
}

} // namespace krn
