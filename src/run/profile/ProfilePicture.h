#pragma once

#include "run/profile/DisplayList.h"
#include "run/profile/GraphView.h"
#include "run/profile/PlotFrame.h"
#include "run/profile/ProfileZones.h"
#include "run/profile/ProgressOverlay.h"
#include "run/profile/TextMetrics.h"
#include "run/profile/VacuumMarkers.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace krn {

// What a run gives the graph.
struct ProfileRun {
    // A program of the layer's kind runs: how far it is.
    std::optional<RunProgress> progress;
    // Used in the telemetry view only: the stretch of the zones and the recorded curve.
    ZoneDeltas zoneDelta{};
    std::span<const std::uint16_t> samples;
    // The vacuum beside the first samples; none for a curve read from a file.
    std::span<const std::uint8_t> vacuum;
};

struct ProfileCanvas {
    CanvasSize size;
    MarginRule margin = MarginRule::Standard;
};

struct PlacedNode {
    ProfileNode node;
    PointF at;
    std::string timeText; // the node's own time
};

struct PlacedMarker {
    MarkerPlace place;
    Point at; // the triangle's tip
};

struct RecordedRange {
    std::size_t samples = 0;
    std::optional<std::int32_t> min; // °C; none without samples
    std::optional<std::int32_t> max;
};

struct Readout {
    std::int64_t temperature = 0;
    std::int64_t time = 0; // s
    std::string temperatureText;
    std::string timeText;
};

// One paint of the graph: the geometry it was computed from and the display list to paint.
struct ProfilePicture {
    ProfileKind kind = ProfileKind::Firing;
    PlotFrame frame;
    std::vector<ProfileZone> zones;
    std::vector<PlacedNode> nodes;
    VacuumZones vacuumZones;
    std::optional<PlacedMarker> vacuumOn;
    std::optional<PlacedMarker> vacuumOff;
    // The zone and time where the grey of the part already run ends.
    std::optional<ProgressEnd> progress;
    std::optional<RecordedRange> recorded; // in the telemetry view
    std::optional<Readout> readout;
    // Empty when the canvas is smaller than its margins.
    DisplayList display;
};

// The whole graph of `layer` in the window `view`: zones and profile, the grey of a run, in the
// telemetry view the recorded curves, the axis labels, the vacuum markers and, with a pointer
// right of the margin and above the bottom, the read-out. Pure: the same inputs give the same
// picture, and nothing of it is kept for the next.
ProfilePicture drawProfile(const ProgParam& layer, const GraphView& view, const ProfileRun& run,
                           const ProfileCanvas& canvas, const TextMetrics& metrics,
                           std::optional<Point> pointer = std::nullopt);

} // namespace krn
