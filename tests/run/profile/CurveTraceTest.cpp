/*
 * Tests how recorded samples and vacuum readings become polylines inside a PlotFrame built by
 * frameFor on a 1000 by 400 canvas. A long curve is thinned to a few points per pixel column,
 * while the lowest and highest y of each column stay the same. A zoomed curve stays within the
 * canvas. Vacuum maps 0 to 100 percent onto the plot's bottom row up to the bottom margin. Empty
 * input, or no room to draw, gives no lines.
 */
#include "run/profile/CurveTrace.h"

#include "run/profile/StageColours.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace krn {
namespace {

// The left margin passed to plotFrame, so time 0 lands at x 42.
constexpr int kMargin = 42;

// The default band of 0 to 2100 °C holds the whole of curve()'s 100 to 1900 °C range.
PlotFrame frameFor(std::int32_t timeFrom, std::int32_t timeTo, std::int32_t tMin = 0,
                   std::int32_t tMax = 2100) {
    GraphView view;
    view.tMin = tMin;
    view.tMax = tMax;
    view.timeFrom = timeFrom;
    view.timeTo = timeTo;
    return plotFrame({1000, 400}, kMargin, view);
}

// A wandering curve with the zone bits set, as recorded.
std::vector<std::uint16_t> curve(std::size_t count) {
    std::vector<std::uint16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto temperature =
            static_cast<std::uint16_t>(1000 + 900 * std::sin(static_cast<double>(i) * 0.37));
        // Zone 12 goes into the bits from 11 up. The temperature, at most 1900, fits in the low 11
        // bits, so the two never overlap, and the checks below take the temperature back with
        // 0x7FF.
        samples[i] = static_cast<std::uint16_t>((12u << 11) | temperature);
    }
    return samples;
}

// Starts inverted, so the first min and max of a column take its first value.
struct Extent {
    double low = 1e300;
    double high = -1e300;
};

TEST(CurveTraceTest, aFullCurvePaintsTheSameColumnsWithFewPoints) {
    const std::vector<std::uint16_t> samples = curve(65500);
    const PlotFrame frame = frameFor(0, 65500);
    const std::vector<Polyline> lines = temperatureTrace(samples, frame, kRecordedCurve);
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<PointF>& points = lines.front().points;
    // At most four points for each of the canvas's 1000 columns, against 65500 samples.
    EXPECT_LE(points.size(), 4u * 1000);
    EXPECT_TRUE(
        std::is_sorted(points.begin(), points.end(), [](PointF a, PointF b) { return a.x < b.x; }));

    std::map<double, Extent> wanted;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Groups every sample by the pixel column its x falls in, which is the extent the painted
        // line must cover.
        Extent& e = wanted[std::floor(frame.x(static_cast<double>(i)))];
        const double y = frame.y(samples[i] & 0x7FF);
        e.low = std::min(e.low, y);
        e.high = std::max(e.high, y);
    }
    std::map<double, Extent> traced;
    for (const PointF p : points) {
        Extent& e = traced[std::floor(p.x)];
        e.low = std::min(e.low, p.y);
        e.high = std::max(e.high, p.y);
    }
    // The trace has the same columns, each with exactly the same lowest and highest y. Thinning
    // drops only points that would not change what is painted.
    ASSERT_EQ(traced.size(), wanted.size());
    for (const auto& [column, extent] : wanted) {
        EXPECT_EQ(traced[column].low, extent.low) << column;
        EXPECT_EQ(traced[column].high, extent.high) << column;
    }
}

TEST(CurveTraceTest, aZoomedCurveIsTracedAcrossTheCanvasAndCutAtItsEdges) {
    const std::vector<std::uint16_t> samples = curve(3000);
    // 10 s over the plot, and a band of 50 °C: most of the curve is far off the canvas.
    const PlotFrame frame = frameFor(1000, 1010, 1000, 1050);
    // The trace may split into several polylines where the curve leaves and re-enters the canvas.
    const std::vector<Polyline> lines = temperatureTrace(samples, frame, kRecordedCurve);
    ASSERT_FALSE(lines.empty());
    for (const Polyline& line : lines) {
        for (const PointF p : line.points) {
            // Each coordinate may stray one pixel past the 1000 by 400 canvas, and no further.
            EXPECT_GE(p.x, -1);
            EXPECT_LE(p.x, 1001);
            EXPECT_GE(p.y, -1);
            EXPECT_LE(p.y, 401);
        }
    }
}

TEST(CurveTraceTest, theVacuumRunsFromThePlotsBottomToTheTopOfTheWindow) {
    const PlotFrame frame = frameFor(0, 4);
    // A vacuum of 0 percent sits on the bottom row of the 400-pixel canvas. A vacuum of 100
    // percent sits at the bottom margin, which the third and fourth points show to be y 20.
    EXPECT_EQ(vacuumY(frame, 0), 399);
    EXPECT_EQ(vacuumY(frame, 100), PlotFrame::kBottomMargin);
    const std::uint8_t vacuum[] = {0, 50, 100, 250};
    const std::vector<Polyline> lines = vacuumTrace(vacuum, frame, kVacuumCurve);
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<PointF>& points = lines.front().points;
    ASSERT_EQ(points.size(), 4u);
    // The reading at time 0 starts at the axis, x 42.
    EXPECT_EQ(points[0], (PointF{42, 399}));
    EXPECT_EQ(points[1].y, vacuumY(frame, 50));
    EXPECT_EQ(points[2].y, 20);
    EXPECT_EQ(points[3].y, 20); // a reading above 100 % is held at the top
    EXPECT_EQ(lines.front().colour, kVacuumCurve);
}

TEST(CurveTraceTest, noSamplesOrNoRoomTraceNothing) {
    // No samples give no lines.
    EXPECT_TRUE(temperatureTrace({}, frameFor(0, 100), kRecordedCurve).empty());
    const std::vector<std::uint16_t> samples = curve(100);
    // A 50-pixel-wide canvas leaves no plot once its margins are taken.
    EXPECT_TRUE(
        temperatureTrace(samples, plotFrame({50, 400}, kMargin, GraphView{}), kRecordedCurve)
            .empty());
    // Samples all before the window: the last one and nothing more.
    EXPECT_TRUE(temperatureTrace(samples, frameFor(5000, 6000), kRecordedCurve).empty());
}

} // namespace
} // namespace krn
