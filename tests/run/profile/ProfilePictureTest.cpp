/*
 * Tests drawProfile. It turns a layer, a scaled GraphView and a run into a PlotFrame, placed
 * nodes, an optional readout and recorded summary, and a display list of primitives painted in
 * order. The draw helper scales a fresh view with TotalScale before every drawing. all,
 * labelTexts, firstIndex and linesIn then pick primitives out of the display list by type, axis or
 * colour. The cases cover zone fills, label order, the readout, canvases too small to draw on, the
 * progress grey, the telemetry curves, and extreme input that must stay on the canvas.
 */
#include "run/profile/ProfilePicture.h"

#include "ProfileLayers.h"
#include "run/profile/CurveTrace.h"
#include "run/profile/GraphZoom.h"
#include "run/profile/StageColours.h"
#include "support/ProfileChecks.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace krn {
namespace {

const FixedTextMetrics kMetrics;
// A 1000 by 400 canvas whose standard margin puts the axis at x 42, as the node and line checks
// below show.
const ProfileCanvas kCanvas{{1000, 400}, MarginRule::Standard};

// The view is scaled with the run's own zone deltas, so telemetry drawings use the same deltas the
// run carries.
ProfilePicture draw(const ProgParam& layer, const ProfileRun& run = {},
                    std::optional<Point> pointer = std::nullopt, bool telemetryView = false,
                    const ProfileCanvas& canvas = kCanvas) {
    GraphView view;
    view.telemetryView = telemetryView;
    TotalScale(view, layer, run.zoneDelta);
    return drawProfile(layer, view, run, canvas, kMetrics, pointer);
}

// Copies each primitive of one alternative type, in painting order.
template <typename Item> std::vector<Item> all(const ProfilePicture& picture) {
    std::vector<Item> items;
    for (const Primitive& primitive : picture.display) {
        if (const auto* item = std::get_if<Item>(&primitive))
            items.push_back(*item);
    }
    return items;
}

std::vector<std::string> labelTexts(const ProfilePicture& picture, LabelAxis axis) {
    std::vector<std::string> texts;
    for (const Label& label : all<Label>(picture)) {
        if (label.axis == axis)
            texts.push_back(label.text);
    }
    return texts;
}

// Gives the position of the first primitive of that type, or the display's size when there is
// none.
template <typename Item> std::ptrdiff_t firstIndex(const ProfilePicture& picture) {
    const auto it =
        std::find_if(picture.display.begin(), picture.display.end(),
                     [](const Primitive& p) { return std::holds_alternative<Item>(p); });
    return it - picture.display.begin();
}

TEST(ProfilePictureTest, zonesAreColouredSideBySideFromTheCanvasEdgeAndLinedInTheirColours) {
    const ProfilePicture picture = draw(test::firingLayer());
    const std::vector<FillRect> fills = all<FillRect>(picture);
    ASSERT_FALSE(fills.empty());
    // Zone fills start at the canvas edge, x 0, not at the axis.
    EXPECT_EQ(fills.front().rect.x, 0);
    EXPECT_EQ(fills.front().colour, Colour{0xF6BBFF});
    for (std::size_t i = 1; i < fills.size(); ++i)
        EXPECT_EQ(fills[i].rect.x, fills[i - 1].rect.x + fills[i - 1].rect.width) << i;
    for (const FillRect& fill : fills)
        EXPECT_EQ(fill.rect.height, 400);

    // Display slot 1 holds pre-drying's line, so it is painted right after the first fill.
    const auto* firstLine = std::get_if<Polyline>(&picture.display.at(1));
    ASSERT_NE(firstLine, nullptr);
    EXPECT_EQ(firstLine->colour, Colour{0xD03AE3});
    EXPECT_EQ(firstLine->width, 3);
    // Pre-drying's line starts at the axis, at t = 0.
    EXPECT_EQ(firstLine->points.front(), (PointF{42, picture.frame.y(450)}));
}

TEST(ProfilePictureTest, repeatedLevelsGetNoSecondTemperatureLabelButEveryNodeATime) {
    const ProfilePicture picture = draw(test::firingLayer());
    // A level is labelled again only after another level comes between. The second 650 comes after
    // 930 and is labelled, while the repeats of 500, 650 and 930 from one node to the next are
    // not.
    EXPECT_EQ(labelTexts(picture, LabelAxis::Temperature),
              (std::vector<std::string>{"450", "500", "650", "930", "650"}));
    // Each of the 13 nodes gets one time label and one marker circle.
    EXPECT_EQ(labelTexts(picture, LabelAxis::Time).size(), 13u);
    EXPECT_EQ(all<Circle>(picture).size(), 13u);
    // A grey line from the axis to each labelled node after the first.
    const auto greyLines =
        std::count_if(picture.display.begin(), picture.display.end(), [](const Primitive& p) {
            const auto* line = std::get_if<Polyline>(&p);
            return line && line->colour == kLabelBorder;
        });
    // Five temperature labels minus the first one give four grey lines.
    EXPECT_EQ(greyLines, 4);
    // Zones and profile, then temperature labels, time labels and the markers on top.
    EXPECT_LT(firstIndex<FillRect>(picture), firstIndex<Label>(picture));
    EXPECT_LT(firstIndex<Label>(picture), firstIndex<Circle>(picture));
    EXPECT_LT(firstIndex<Circle>(picture), firstIndex<Polygon>(picture));
    EXPECT_TRUE(std::holds_alternative<Polygon>(picture.display.back()));
}

TEST(ProfilePictureTest, aNodesTimeLabelShowsItsOwnTimeNotOneBackFromItsPixel) {
    ProgParam layer;
    layer.values[0] = 450;
    layer.values[1] = 4;   // pre-drying ends at 4:00
    layer.values[4] = 490; // 40 °C at 240 °C/min: 10 s more
    const ProfilePicture picture = draw(layer);
    const PlacedNode& node = picture.nodes.at(1);
    // Pre-drying's 240 s plus the 10 s heat-up.
    ASSERT_EQ(node.node.time, 250);
    // The trap: its pixel, read back, says a second less.
    ASSERT_EQ(picture.frame.timeAt(pixel(node.at.x)), 249);
    // The label text comes from the node's own time, 250 s, not from its pixel read back.
    EXPECT_EQ(node.timeText, "4:10");
    EXPECT_EQ(labelTexts(picture, LabelAxis::Time).at(1), "4:10");
}

TEST(ProfilePictureTest, readOutValuesAreTruncatedOrRoundedByTheConsole) {
    struct Case {
        double value;
        std::int64_t truncated, rounded;
    };
    // Truncation goes toward zero, and rounding takes halves away from zero, so -9.7 rounds to
    // -10. A value of 1e18 comes back as 10 to the 15th in both modes.
    const Case cases[] = {{2.4, 2, 2},
                          {2.5, 2, 3},
                          {-9.7, -9, -10},
                          {-0.4, 0, 0},
                          {1e18, 1000000000000000, 1000000000000000}};
    for (const Case& c : cases) {
        EXPECT_EQ(wholeReadout(c.value, ReadoutRounding::Truncate), c.truncated) << c.value;
        EXPECT_EQ(wholeReadout(c.value, ReadoutRounding::Round), c.rounded) << c.value;
    }
    EXPECT_EQ(readoutRounding(MarginRule::Standard), ReadoutRounding::Truncate);
    EXPECT_EQ(readoutRounding(MarginRule::Quick), ReadoutRounding::Round);
}

// The same point read on the quick console's canvas rounds: -9.71 °C reads -10 there.
TEST(ProfilePictureTest, theQuickConsolesReadOutRounds) {
    const ProfileCanvas quick{{1000, 400}, MarginRule::Quick};
    // Pointer (500, 398) is the same point the next test reads as -9 on the standard canvas.
    const ProfilePicture picture = draw(ProgParam{}, {}, Point{500, 398}, false, quick);
    ASSERT_TRUE(picture.readout);
    EXPECT_EQ(picture.readout->temperature,
              picture.frame.temperatureAt(398, ReadoutRounding::Round));
    EXPECT_EQ(picture.readout->temperatureText, "-10");
    EXPECT_EQ(picture.readout->time, picture.frame.timeAt(500, ReadoutRounding::Round));
}

TEST(ProfilePictureTest, theReadOutFollowsThePointerRightOfTheAxisAndAboveTheBottom) {
    struct Case {
        Point pointer;
        std::optional<std::string> temperature, time;
    };
    // All zeros: -10..100 °C over 379 px, 0..15 s over 918 px.
    const Case cases[] = {
        {{500, 398}, "-9", "0:07"}, // -10 + 1/3.45: below zero, signed
        {{43, 21}, "99", "0:00"},
        {{959, 209}, "45", "0:14"},
        {{42, 200}, std::nullopt, std::nullopt},  // on the axis
        {{500, 399}, std::nullopt, std::nullopt}, // on the bottom
    };
    for (const Case& c : cases) {
        const ProfilePicture picture = draw(ProgParam{}, {}, c.pointer);
        // Pointers on the axis column or on the bottom row get no readout and no readout labels.
        ASSERT_EQ(picture.readout.has_value(), c.temperature.has_value()) << c.pointer.x;
        const std::vector<std::string> temperatures =
            labelTexts(picture, LabelAxis::ReadoutTemperature);
        const std::vector<std::string> times = labelTexts(picture, LabelAxis::ReadoutTime);
        if (!c.temperature) {
            EXPECT_TRUE(temperatures.empty());
            continue;
        }
        EXPECT_EQ(picture.readout->temperatureText, *c.temperature);
        EXPECT_EQ(picture.readout->timeText, *c.time);
        EXPECT_EQ(temperatures, std::vector<std::string>{*c.temperature});
        EXPECT_EQ(times, std::vector<std::string>{*c.time});
        // Painted last: the cross-hair, then its two labels pointing at the pointer.
        const auto& display = picture.display;
        const auto& timeLabel = std::get<Label>(display.back());
        const auto& temperatureLabel = std::get<Label>(display[display.size() - 2]);
        // The temperature label points at the axis at the pointer's height, and the time label
        // points at the pointer's x.
        EXPECT_EQ(temperatureLabel.shape.corners[3], (Point{42, c.pointer.y}));
        EXPECT_EQ(timeLabel.shape.corners[3].x, c.pointer.x);
        EXPECT_EQ(timeLabel.outline, kBlack);
        const auto& vertical = std::get<Polyline>(display[display.size() - 3]);
        EXPECT_EQ(vertical.colour, Colour{0x4C5769});
        // The vertical line of the cross-hair spans the whole 400-pixel canvas height at the
        // pointer.
        EXPECT_EQ(vertical.points,
                  (std::vector<PointF>{{c.pointer.x * 1.0, 0}, {c.pointer.x * 1.0, 400}}));
    }
}

TEST(ProfilePictureTest, aCanvasSmallerThanItsMarginsStaysEmpty) {
    // The margins take 82 pixels of width and 21 of height, as 1000 by 400 giving 918 by 379
    // shows. Each of these sizes leaves no plot at all.
    const CanvasSize sizes[] = {{60, 400}, {82, 400}, {1000, 21}, {0, 0}, {-5, -5}};
    for (const CanvasSize size : sizes) {
        const ProfilePicture picture =
            draw(test::firingLayer(), {}, Point{50, 5}, false, {size, MarginRule::Standard});
        EXPECT_TRUE(picture.display.empty()) << size.width << "x" << size.height;
        EXPECT_FALSE(picture.readout) << size.width << "x" << size.height;
    }
    // One pixel of room is enough for a picture.
    EXPECT_FALSE(
        draw(test::firingLayer(), {}, {}, false, {{83, 22}, MarginRule::Standard}).display.empty());
}

TEST(ProfilePictureTest, aLayerWithANegativeSpanIsNotMirrored) {
    ProgParam layer;
    // Pushes the coldest level above the later ones, so TotalScale gives a negative time span.
    layer.values[0] = 2000; // above the drying temperature: the check refuses it
    const ProfilePicture picture = draw(layer);
    GraphView view;
    TotalScale(view, layer, {});
    ASSERT_LT(view.timeTo, 0);
    // The x scale stays positive and every node sits at or right of the axis, even with the span
    // below zero.
    EXPECT_GT(picture.frame.xScale, 0);
    for (const PlacedNode& node : picture.nodes)
        EXPECT_GE(node.at.x, picture.frame.leftMargin);
    EXPECT_EQ(test::offCanvas(picture), std::nullopt);
}

TEST(ProfilePictureTest, theGreyOfARunReachesItsPointAndNoFurther) {
    ProfileRun run;
    // The expected point reached is halfway along zone 11's heat-up, 590 s plus half of 305.45 s,
    // where the planned temperature is 790 °C.
    run.progress = RunProgress{11, 40, 790};
    const ProfilePicture picture = draw(test::firingLayer(), run);
    ASSERT_TRUE(picture.progress);
    const double reached = picture.frame.x(590 + 60.0 * 280 / 55 / 2);
    const auto fills = all<FillRect>(picture);
    const auto grey = std::find_if(fills.begin(), fills.end(),
                                   [](const FillRect& f) { return f.colour == kProgressFill; });
    ASSERT_NE(grey, fills.end());
    // The grey fill runs from the canvas edge to the pixel reached, and the dark line runs from
    // the axis start to the exact point reached.
    EXPECT_EQ(grey->rect.x, 0);
    EXPECT_EQ(grey->rect.width, pixel(reached));
    const auto lines = all<Polyline>(picture);
    const auto dark = std::find_if(lines.begin(), lines.end(),
                                   [](const Polyline& l) { return l.colour == kProgressLine; });
    ASSERT_NE(dark, lines.end());
    EXPECT_EQ(dark->points.front(), (PointF{42, picture.frame.y(450)}));
    EXPECT_DOUBLE_EQ(dark->points.back().x, reached);
    EXPECT_DOUBLE_EQ(dark->points.back().y, picture.frame.y(790));
}

std::vector<Polyline> linesIn(const ProfilePicture& picture, Colour colour) {
    std::vector<Polyline> lines = all<Polyline>(picture);
    std::erase_if(lines, [&](const Polyline& l) { return l.colour != colour; });
    return lines;
}

TEST(ProfilePictureTest, theTelemetryViewDrawsTheCurveAndTheVacuumWhereItWasRecorded) {
    std::vector<std::uint16_t> samples(600);
    std::vector<std::uint8_t> vacuum(300, 80);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::uint16_t>((11u << 11) | (400 + i));
    ProfileRun run;
    run.samples = samples;

    const ProfilePicture opened = draw(test::firingLayer(), run, {}, true);
    EXPECT_FALSE(linesIn(opened, kRecordedCurve).empty());
    // Without vacuum readings, no vacuum curve is drawn and no scale text appears.
    EXPECT_TRUE(linesIn(opened, kVacuumCurve).empty());
    EXPECT_TRUE(all<Text>(opened).empty());
    ASSERT_TRUE(opened.recorded);
    EXPECT_EQ(opened.recorded->samples, 600u);
    EXPECT_EQ(opened.recorded->min, 400);
    EXPECT_EQ(opened.recorded->max, 999);

    run.vacuum = vacuum;
    const ProfilePicture recorded = draw(test::firingLayer(), run, {}, true);
    const std::vector<Polyline> vacuumLines = linesIn(recorded, kVacuumCurve);
    ASSERT_EQ(vacuumLines.size(), 2u); // the curve and its scale's axis
    for (const PointF p : vacuumLines.front().points) {
        // The 300 vacuum readings end at x for 299 s, and each sits at the height for 80 percent.
        EXPECT_LE(p.x, recorded.frame.x(299));
        EXPECT_EQ(p.y, vacuumY(recorded.frame, 80));
    }
    std::vector<std::string> scale;
    for (const Text& text : all<Text>(recorded)) {
        scale.push_back(text.text);
        // The vacuum scale's texts lie in the right margin, past the plot width.
        EXPECT_GT(text.box.x, recorded.frame.plotWidth); // in the right margin
    }
    EXPECT_EQ(scale, (std::vector<std::string>{"100%", "0%"}));

    const ProfilePicture planned = draw(test::firingLayer(), run, {}, false);
    // The planned view draws neither recorded curve, even though the run carries both, and it
    // gives no summary.
    EXPECT_TRUE(linesIn(planned, kRecordedCurve).empty());
    EXPECT_TRUE(linesIn(planned, kVacuumCurve).empty());
    EXPECT_FALSE(planned.recorded);

    const ProfilePicture none = draw(test::firingLayer(), {}, {}, true);
    ASSERT_TRUE(none.recorded);
    EXPECT_EQ(none.recorded->samples, 0u);
    // In the telemetry view with no samples, a summary is still given, with a count of 0 and no
    // minimum.
    EXPECT_FALSE(none.recorded->min);
}

TEST(ProfilePictureTest, badInputDrawsOnTheCanvasOrNothing) {
    struct Case {
        std::string name;
        ProgParam layer;
        ZoneDeltas delta;
        CanvasSize canvas;
        std::vector<std::pair<ZoomDirection, Point>> zooms;
    };
    ProgParam highest;
    // Every parameter at 0xFFFF. The cases pair this with deltas at the 16-bit limits, twelve
    // zooms into one point, a 65535-pixel canvas and a one-pixel plot.
    highest.values.fill(0xFFFF);
    ProgParam highestPressing = highest;
    highestPressing.flags = ProgParam::kPressingFlag;
    const ZoneDeltas most{32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767};
    const ZoneDeltas least{-32768, -32768, -32768, -32768, -32768, -32768, -32768, -32768, -32768};
    const Case cases[] = {
        {"every value at its top", highest, most, {1000, 400}, {}},
        {"pressing at its top", highestPressing, least, {1000, 400}, {}},
        {"deltas at their bottom", test::firingLayer(), least, {1000, 400}, {}},
        {"zoomed to the deepest",
         test::firingLayer(),
         {},
         {1000, 400},
         std::vector(12, std::pair{ZoomDirection::In, Point{600, 100}})},
        {"a huge canvas", highest, most, {65535, 65535}, {}},
        {"one pixel of plot", test::firingLayer(), most, {83, 22}, {}},
    };
    // The most samples a file can hold, each at the hottest with every zone bit set.
    const std::vector<std::uint16_t> samples(65535, 0xFFFF);
    const std::vector<std::uint8_t> vacuum(65535, 255);
    for (const Case& c : cases) {
        for (const bool telemetry : {false, true}) {
            // A run in zone 14 with its progress values at 65535, the case's deltas, and 65535
            // readings each at its highest value.
            ProfileRun run{RunProgress{14, 65535, 65535}, c.delta, samples, vacuum};
            GraphView view;
            view.telemetryView = telemetry;
            TotalScale(view, c.layer, c.delta);
            // Zooms use the same margin the drawing takes, so each zoom's frame matches the
            // picture drawn from it.
            const int margin = leftMargin(MarginRule::Standard, kMetrics);
            for (const auto& [direction, click] : c.zooms)
                zoom(view, plotFrame(c.canvas, margin, view), direction, click);
            // One pointer just right of the axis on the top row, and one far past the canvas in
            // both directions.
            for (const Point pointer : {Point{43, 0}, Point{65000, -65000}}) {
                const ProfilePicture picture = drawProfile(
                    c.layer, view, run, {c.canvas, MarginRule::Standard}, kMetrics, pointer);
                // Every case, in both views and with both pointers, must keep each primitive on
                // the canvas.
                EXPECT_EQ(test::offCanvas(picture), std::nullopt) << c.name << " " << telemetry;
            }
        }
    }
}

} // namespace
} // namespace krn
