#pragma once

// The graph's heaviest picture: a firing shown in the telemetry view with a full curve of
// 65 500 samples and the vacuum beside them, the grey of a run, the labels and markers, on a
// 1000 x 400 canvas (about the console's graph).
#include "run/profile/GraphView.h"
#include "run/profile/ProfilePicture.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace krn::bench {

constexpr std::size_t kSamples = 65500;
constexpr CanvasSize kCanvas{1000, 400};

inline ProgParam firing() {
    ProgParam layer;
    layer.values = {450, 2,  40, 2,   500, 2, 100, 2, 650, 1,
                    930, 55, 60, 650, 0,   0, 650, 1, 450, 929};
    return layer;
}

// A recorded run that wanders around its plan, zone bits set as recorded.
struct Recording {
    std::vector<std::uint16_t> samples;
    std::vector<std::uint8_t> vacuum;
};

inline Recording recording() {
    Recording run;
    for (std::size_t i = 0; i < kSamples; ++i) {
        const double t = static_cast<double>(i);
        const auto temperature =
            static_cast<std::uint16_t>(700 + 250 * std::sin(t / 900) + 3 * std::sin(t * 1.7));
        run.samples.push_back(static_cast<std::uint16_t>((12u << 11) | temperature));
        run.vacuum.push_back(static_cast<std::uint8_t>(90 + 5 * std::sin(t / 40)));
    }
    return run;
}

// The run the picture shows; it refers to `recorded`, which must outlive it. Empty when the
// window would not show the whole curve.
inline std::optional<ProfileRun> heaviestRun(const Recording& recorded, GraphView& view) {
    ProfileRun run;
    run.progress = RunProgress{12, 30, 931};
    // A run that lingered: the stretched zones span the whole curve, so every sample is shown.
    run.zoneDelta = {2000, 5, 30000, 3, 30, 12, 0, 600, 32000};
    run.samples = recorded.samples;
    run.vacuum = recorded.vacuum;
    view.telemetryView = true;
    TotalScale(view, firing(), run.zoneDelta);
    if (view.timeTo < static_cast<std::int32_t>(kSamples))
        return std::nullopt;
    return run;
}

} // namespace krn::bench
