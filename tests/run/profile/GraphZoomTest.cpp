#include "run/profile/GraphZoom.h"

#include "ProfileLayers.h"

#include <gtest/gtest.h>
#include <string>

namespace krn {
namespace {

constexpr CanvasSize kCanvas{1000, 400};
constexpr int kMargin = 42;
// The middle of the plot: x halfway from the margin to the right end, y halfway up.
constexpr Point kMiddle{501, 209};

GraphView fullView() {
    GraphView view;
    TotalScale(view, test::firingLayer(), {}); // 350..1030 °C, 0..1014 s
    return view;
}

void zoomAt(GraphView& view, ZoomDirection direction, Point click, CanvasSize canvas = kCanvas) {
    zoom(view, plotFrame(canvas, kMargin, view), direction, click);
}

TEST(GraphZoomTest, zoomingInTwiceOnOnePointHalvesTheSpansEachTime) {
    GraphView view = fullView();
    zoomAt(view, ZoomDirection::In, kMiddle);
    // T = 350 + 190/(379/680) = 690.9, t = 459/(918/1014) = 507; quarters 170 and 253.
    EXPECT_EQ(view.tMin, 520);
    EXPECT_EQ(view.tMax, 860);
    EXPECT_EQ(view.timeFrom, 254);
    EXPECT_EQ(view.timeTo, 760);

    zoomAt(view, ZoomDirection::In, kMiddle);
    EXPECT_EQ(view.tMax - view.tMin, 170);
    EXPECT_EQ(view.timeTo - view.timeFrom, 252);
    EXPECT_EQ(view.fullTMin, 350);
    EXPECT_EQ(view.fullTimeTo, 1014);
}

struct ZoomCase {
    std::string name;
    GraphView before;
    ZoomDirection direction;
    Point click;
    CanvasSize canvas;
    GraphView after;
};

TEST(GraphZoomTest, aZoomStaysInsideTheFullViewOrLeavesTheAxisAsItWas) {
    const GraphView full = fullView();
    GraphView zoomedIn = full;
    zoomedIn.tMin = 520;
    zoomedIn.tMax = 860;
    zoomedIn.timeFrom = 254;
    zoomedIn.timeTo = 760;
    GraphView short3 = full;
    short3.timeTo = 3;
    short3.fullTimeTo = 3;

    GraphView outToTheTop = full;
    outToTheTop.tMax = 1200;
    GraphView backOut = zoomedIn;
    backOut.tMin = 350;
    backOut.tMax = 1030;
    backOut.timeFrom = 1;
    backOut.timeTo = 1013;
    GraphView short3In = short3;
    short3In.tMin = 520;
    short3In.tMax = 860;
    const ZoomCase cases[] = {
        // T ± 680 and t ± 1014 reach past 1200 °C and both ends of the time: held there.
        {"out from the full view", full, ZoomDirection::Out, kMiddle, kCanvas, outToTheTop},
        // From the zoomed window: T 690 ± 340 and t 507 ± 506, inside the full view again.
        {"out from a zoom", zoomedIn, ZoomDirection::Out, kMiddle, kCanvas, backOut},
        // Far below the plot every temperature is below the full view's: refused; the time
        // window is taken.
        {"below the full view",
         full,
         ZoomDirection::In,
         {501, 5000},
         kCanvas,
         [&] {
             GraphView v = full;
             v.timeFrom = 254;
             v.timeTo = 760;
             return v;
         }()},
        // A narrow graph clicked left of the axis: t = -2366 ± 253 ends before 0: refused,
        // never reversed.
        {"left of the axis on a narrow graph",
         full,
         ZoomDirection::In,
         {0, 209},
         {100, 400},
         [&] {
             GraphView v = full;
             v.tMin = 520;
             v.tMax = 860;
             return v;
         }()},
        // 3 s quarter to nothing: a window under 2 s is refused.
        {"shorter than 2 seconds", short3, ZoomDirection::In, kMiddle, kCanvas, short3In},
        {"a canvas smaller than its margins", full, ZoomDirection::In, {20, 10}, {60, 400}, full},
    };
    for (const ZoomCase& c : cases) {
        GraphView view = c.before;
        zoomAt(view, c.direction, c.click, c.canvas);
        EXPECT_EQ(view, c.after) << c.name << ": " << view.tMin << ".." << view.tMax << " °C, "
                                 << view.timeFrom << ".." << view.timeTo << " s";
        EXPECT_LT(view.tMin, view.tMax) << c.name;
        EXPECT_LE(view.timeFrom, view.timeTo) << c.name;
    }
}

} // namespace
} // namespace krn
