/*
 * Builds one profile picture in two passes. drawProfile first works out the frame, zones, placed
 * nodes, vacuum marker tips, progress end, recorded range and pointer read-out. Only when the
 * frame is not empty does it hand that picture to a Painter, whose display items take() then moves
 * into it. Painter holds references to the picture and its frame, and its one piece of state,
 * m_labelHalf, is written by temperatureScale and read by timeScale, so those two run in that
 * order.
 */
#include "run/profile/ProfilePicture.h"

#include "run/profile/CurveTrace.h"
#include "run/profile/StageColours.h"

#include <algorithm>
#include <utility>

namespace krn {

namespace {

constexpr int kProfilePen = 3;
constexpr int kNodeDiameter = 8;
constexpr int kMarkerHalfBase = 6;
constexpr int kMarkerHeight = 12;
// The vacuum scale's axis, right of the plot.
constexpr int kVacuumAxisGap = 4;
constexpr int kVacuumTextGap = 3;

class Painter {
public:
    Painter(const ProfilePicture& picture, const TextMetrics& metrics)
        : m_picture(picture)
        , m_frame(picture.frame)
        , m_metrics(metrics) {}

    DisplayList take() { return std::move(m_list); }

    void zones();
    void progress(const ProgressEnd& end);
    void recorded(std::span<const std::uint16_t> samples, std::span<const std::uint8_t> vacuum);
    void temperatureScale();
    void timeScale();
    void vacuumMarkers();
    void readout(Point pointer, const Readout& values);

private:
    // Each item is built in place, tagged with its own type through std::in_place_type.
    template <typename Item> void add(Item item) {
        m_list.emplace_back(std::in_place_type<Item>, std::move(item));
    }
    void fill(double fromX, double toX, Colour colour);
    void line(std::vector<PointF> points, Colour colour, int width);
    void label(LabelAxis axis, const LabelShape& shape, std::string text, TextSize size,
               Colour outline);
    void triangle(Point tip, int towardsBase, Colour fill);

    const ProfilePicture& m_picture;
    const PlotFrame& m_frame;
    const TextMetrics& m_metrics;
    DisplayList m_list;
    int m_labelHalf = 0; // half the height of the temperature label drawn last
};

// A full-height band between two x positions, each cut to the canvas; a band wholly off the canvas
// or running right to left adds nothing, e.g. fromX 30 and toX 25.
void Painter::fill(double fromX, double toX, Colour colour) {
    const int left = std::clamp(pixel(fromX), 0, m_frame.width);
    const int right = std::clamp(pixel(toX), 0, m_frame.width);
    if (right > left)
        add(FillRect{{left, 0, right - left, m_frame.height}, colour});
}

// The clip reaches the pen width beyond the canvas, so a thick line's cut end lies outside the
// visible area; each piece left inside becomes its own polyline, so a line that leaves and comes
// back gives two.
void Painter::line(std::vector<PointF> points, Colour colour, int width) {
    for (std::vector<PointF>& run : clipPolyline(points, m_frame.clip(width)))
        add(Polyline{std::move(run), colour, width});
}

void Painter::label(LabelAxis axis, const LabelShape& shape, std::string text, TextSize size,
                    Colour outline) {
    add(Label{axis, shape, std::move(text), size, kLabelFill, outline, kBlack});
}

// With y growing downwards, towardsBase 1 puts the base 12 pixels below the tip so the triangle
// points up, and -1 puts it above so it points down.
void Painter::triangle(Point tip, int towardsBase, Colour fill) {
    const int base = tip.y + towardsBase * kMarkerHeight;
    add(Polygon{
        {tip, {tip.x - kMarkerHalfBase, base}, {tip.x + kMarkerHalfBase, base}}, fill, kBlack});
}

void Painter::zones() {
    double fromX = 0; // the first zone's colour reaches the canvas's left edge
    for (const ProfileZone& zone : m_picture.zones) {
        if (!zone.drawn)
            continue;
        const PointF start = m_frame.at(zone.start, zone.from);
        const PointF end = m_frame.at(zone.end, zone.to);
        // The band starts where the last drawn zone ended, so a zone that is not drawn leaves no
        // gap.
        fill(fromX, end.x, *zone.fill);
        line({start, end}, *zone.line, kProfilePen);
        fromX = end.x;
    }
}

// Greys up to the point reached and traces the part already run, from the first zone's start
// through the ends of drawn zones before zoneIndex. front() needs a zone, which profileZones
// always gives, and zoneIndex must not pass the zone count.
void Painter::progress(const ProgressEnd& end) {
    const std::vector<ProfileZone>& zones = m_picture.zones;
    const PointF reached = m_frame.at(end.time, end.temperature);
    fill(0, reached.x, kProgressFill);
    std::vector<PointF> covered{m_frame.at(zones.front().start, zones.front().from)};
    for (std::size_t i = 0; i < end.zoneIndex; ++i) {
        if (zones[i].drawn)
            covered.push_back(m_frame.at(zones[i].end, zones[i].to));
    }
    covered.push_back(reached);
    line(std::move(covered), kProgressLine, kProfilePen);
}

void Painter::recorded(std::span<const std::uint16_t> samples,
                       std::span<const std::uint8_t> vacuum) {
    for (Polyline& trace : temperatureTrace(samples, m_frame, kRecordedCurve))
        add(std::move(trace));
    if (vacuum.empty())
        return;
    for (Polyline& trace : vacuumTrace(vacuum, m_frame, kVacuumCurve))
        add(std::move(trace));
    // Its scale in the right margin, 0 to 100 %.
    const double axisX = m_frame.plotWidth + kVacuumAxisGap;
    const double empty = vacuumY(m_frame, 0);
    const double full = vacuumY(m_frame, 100);
    line({{axisX, empty}, {axisX, full}}, kVacuumCurve, 1);
    // Each text is centred on its end of the axis: a text 12 pixels high at y 80 has its top at
    // 74.
    for (const auto& [text, y] : {std::pair{"100%", full}, std::pair{"0%", empty}}) {
        const TextSize size = m_metrics.measure(text);
        add(Text{
            text,
            {pixel(axisX) + kVacuumTextGap, pixel(y) - size.height / 2, size.width, size.height},
            kVacuumCurve});
    }
}

// A label at the left margin for each node level, a thin leader from the margin to every labelled
// node but the first, and the node circles only after all labels and leaders.
void Painter::temperatureScale() {
    const std::vector<PlacedNode>& nodes = m_picture.nodes;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const int y = pixel(nodes[i].at.y);
        // A level the label before already shows gets none.
        if (i > 0 && y == pixel(nodes[i - 1].at.y))
            continue;
        std::string text = temperatureText(nodes[i].node.temperature);
        const TextSize size = m_metrics.measure(text);
        label(LabelAxis::Temperature, temperatureBox(m_frame.leftMargin, y, size), std::move(text),
              size, kLabelBorder);
        m_labelHalf = size.height / 2;
        if (i > 0)
            line({{static_cast<double>(m_frame.leftMargin), static_cast<double>(y)}, nodes[i].at},
                 kLabelBorder, 1);
    }
    for (const PlacedNode& node : nodes)
        add(Circle{pixel(node.at), kNodeDiameter, kLabelFill, kLabelBorder});
}

// Every node gets a tab, also one whose temperature label was skipped, standing at its own pixel
// column.
void Painter::timeScale() {
    for (const PlacedNode& node : m_picture.nodes) {
        const TextSize size = m_metrics.measure(node.timeText);
        label(LabelAxis::Time, timeTab(pixel(node.at.x), m_frame.plotHeight, size, m_labelHalf),
              node.timeText, size, kLabelBorder);
    }
}

void Painter::vacuumMarkers() {
    if (m_picture.vacuumOn)
        triangle(m_picture.vacuumOn->at, 1, kVacuumOnMarker);
    if (m_picture.vacuumOff)
        triangle(m_picture.vacuumOff->at, -1, kVacuumOffMarker);
}

// The horizontal crosshair runs from the margin to the plot's end, and the vertical one spans the
// whole height. The time tab's point is sized by this read-out's own temperature label, not by
// m_labelHalf.
void Painter::readout(Point pointer, const Readout& values) {
    const auto x = static_cast<double>(pointer.x);
    const auto y = static_cast<double>(pointer.y);
    const Point at = pixel(PointF{x, y});
    line(
        {{static_cast<double>(m_frame.leftMargin), y}, {static_cast<double>(m_frame.plotWidth), y}},
        kCrosshair, 1);
    line({{x, 0}, {x, static_cast<double>(m_frame.height)}}, kCrosshair, 1);
    const TextSize temperature = m_metrics.measure(values.temperatureText);
    label(LabelAxis::ReadoutTemperature, temperatureBox(m_frame.leftMargin, at.y, temperature),
          values.temperatureText, temperature, kBlack);
    const TextSize time = m_metrics.measure(values.timeText);
    label(LabelAxis::ReadoutTime, timeTab(at.x, m_frame.plotHeight, time, temperature.height / 2),
          values.timeText, time, kBlack);
}

std::optional<PlacedMarker> placed(const std::optional<MarkerPlace>& place,
                                   const PlotFrame& frame) {
    if (!place)
        return std::nullopt;
    return PlacedMarker{*place, pixel(frame.at(place->time, place->temperature))};
}

// Each sample's temperature is the part kept by kSampleTemperatureBits. min and max start from the
// first sample through value_or, so both stay empty when there are no samples.
RecordedRange range(std::span<const std::uint16_t> samples) {
    RecordedRange range{samples.size(), std::nullopt, std::nullopt};
    for (const std::uint16_t sample : samples) {
        const std::int32_t temperature = sample & kSampleTemperatureBits;
        range.min = std::min(range.min.value_or(temperature), temperature);
        range.max = std::max(range.max.value_or(temperature), temperature);
    }
    return range;
}

std::optional<Readout> readoutAt(const PlotFrame& frame, std::optional<Point> pointer,
                                 ReadoutRounding rounding) {
    // A pointer on the margin's column or at or below the plot's bottom row gets none. An empty
    // frame gets none too, since timeAt and temperatureAt divide by its scales.
    if (!pointer || frame.empty() || pointer->x <= frame.leftMargin ||
        pointer->y >= frame.plotHeight)
        return std::nullopt;
    Readout readout;
    readout.temperature = frame.temperatureAt(pointer->y, rounding);
    readout.time = frame.timeAt(pointer->x, rounding);
    readout.temperatureText = temperatureText(readout.temperature);
    readout.timeText = timeText(readout.time);
    return readout;
}

} // namespace

ProfilePicture drawProfile(const ProgParam& layer, const GraphView& view, const ProfileRun& run,
                           const ProfileCanvas& canvas, const TextMetrics& metrics,
                           std::optional<Point> pointer) {
    ProfilePicture picture;
    picture.kind = profileKind(layer);
    picture.frame = plotFrame(canvas.size, leftMargin(canvas.margin, metrics), view);
    const PlotFrame& frame = picture.frame;
    picture.zones = profileZones(layer, view.telemetryView, run.zoneDelta);
    // Each node keeps its canvas position and its time as minutes and seconds, truncated to whole
    // seconds first.
    for (const ProfileNode& node : profileNodes(picture.kind, picture.zones))
        picture.nodes.push_back({node, frame.at(node.time, node.temperature),
                                 timeText(static_cast<std::int64_t>(node.time))});
    picture.vacuumZones = CheckZoneVacuum(layer);
    const VacuumMarkers markers = vacuumMarkers(layer, picture.vacuumZones, picture.zones);
    picture.vacuumOn = placed(markers.on, frame);
    picture.vacuumOff = placed(markers.off, frame);
    if (run.progress)
        picture.progress = progressEnd(picture.zones, *run.progress);
    // Only vacuum values with a sample beside them are kept: 300 values with 250 samples leave
    // 250.
    const std::span<const std::uint8_t> vacuum =
        run.vacuum.first(std::min(run.vacuum.size(), run.samples.size()));
    if (view.telemetryView)
        picture.recorded = range(run.samples);
    picture.readout = readoutAt(frame, pointer, readoutRounding(canvas.margin));
    // An empty frame still returns the computed geometry, but with an empty display list.
    if (frame.empty())
        return picture;

    Painter painter(picture, metrics);
    painter.zones();
    if (picture.progress)
        painter.progress(*picture.progress);
    if (view.telemetryView)
        painter.recorded(run.samples, vacuum);
    painter.temperatureScale();
    painter.timeScale();
    painter.vacuumMarkers();
    if (picture.readout)
        painter.readout(*pointer, *picture.readout);
    picture.display = painter.take();
    return picture;
}

} // namespace krn
