/*
 * Tests TotalScale, which sets a GraphView's temperature band and time span from a layer's
 * parameters. In the telemetry view it also adds the zone deltas. It resets timeFrom to 0 and
 * keeps the full bounds in fullTMin and fullTimeTo for later zooms. Each case changes a single
 * parameter of a shared base layer through `with`.
 */
#include "run/profile/GraphView.h"

#include "ProfileLayers.h"

#include <gtest/gtest.h>
#include <string>

namespace krn {
namespace {

struct ScaleCase {
    std::string name;
    ProgParam layer;
    bool telemetryView;
    ZoneDeltas delta;
    std::int32_t tMin, tMax, timeTo;
};

// Takes the layer by value, so the base layer is left unchanged and calls can be nested, as in the
// downward pressing case.
ProgParam with(ProgParam layer, std::size_t param, std::uint16_t value) {
    layer.values[param] = value;
    return layer;
}

TEST(GraphViewTest, fullViewTakesTheLayersTemperaturesWithRoomAndItsPlannedDuration) {
    const ProgParam firing = test::firingLayer();
    const ProgParam pressing = test::pressingLayer();
    const ZoneDeltas none{};
    // The first eight slots sum to 36 and the ninth is -100, so telemetry moves the firing span
    // from 1014 to 950.
    const ZoneDeltas slots{1, 2, 3, 4, 5, 6, 7, 8, -100};
    const ScaleCase cases[] = {
        {"all zeros", ProgParam{}, false, none, -10, 100, 15},
        // 60 + 600 + 50/4 + 150/4 + 60·280/55 = 1014.45
        {"firing", firing, false, none, 350, 1030, 1014},
        {"1100 gets no room above", with(firing, 10, 1100), false, none, 350, 1100, 1199},
        {"1099 does", with(firing, 10, 1099), false, none, 350, 1199, 1198},
        {"coldest 100 loses only 10", with(firing, 0, 100), false, none, 90, 1030, 1102},
        {"coldest 101 loses 100", with(firing, 0, 101), false, none, 1, 1030, 1101},
        // No empty opening: the 15 s are for P17 = 0 only.
        {"opening P17 = 0", with(firing, 17, 0), false, none, 350, 1030, 969},
        {"firing speed 0 counts as 1", with(firing, 11, 0), false, none, 350, 1030, 17509},
        {"cooling to the opening reserves a second a degree", with(firing, 16, 500), false, none,
         350, 1030, 1164},
        {"telemetry adds every slot", firing, true, slots, 350, 1030, 1014 + 36 - 100},
        {"slots are ignored outside it", firing, false, slots, 350, 1030, 1014},
        // 60·3 + 60·200/100
        {"pressing", pressing, false, none, 600, 1000, 300},
        {"pressing Q7 = 0", with(pressing, 7, 0), false, none, 600, 1000, 255},
        {"pressing speed 0 counts as 1", with(pressing, 2, 0), false, none, 600, 1000, 12180},
        // A heat-up downwards takes time off: 180 - 1714.3.
        {"pressing heat-up downwards", with(with(pressing, 1, 500), 2, 7), false, none, 400, 800,
         -1534},
    };
    for (const ScaleCase& c : cases) {
        GraphView view;
        // Starts timeFrom at 77 so the check below shows that TotalScale resets it to 0.
        view.timeFrom = 77;
        view.telemetryView = c.telemetryView;
        TotalScale(view, c.layer, c.delta);
        EXPECT_EQ(view.tMin, c.tMin) << c.name;
        EXPECT_EQ(view.tMax, c.tMax) << c.name;
        EXPECT_EQ(view.timeFrom, 0) << c.name;
        EXPECT_EQ(view.timeTo, c.timeTo) << c.name;
        // The full-view bounds must equal the window just set, since a zoom is later held inside
        // them.
        EXPECT_EQ(view.fullTMin, c.tMin) << c.name;
        EXPECT_EQ(view.fullTimeTo, c.timeTo) << c.name;
        EXPECT_EQ(view.telemetryView, c.telemetryView) << c.name;
    }
}

TEST(GraphViewTest, theFiringDurationIsTruncatedOnceAsAWhole) {
    // 1000 + (100 - 0)/4 + 15 - 60·100/7 = 1040 - 857.14: 182, where truncating the heat-up
    // alone would give 183.
    ProgParam layer;
    // Only parameters 8, 11 and 12 are set; every other parameter stays 0.
    layer.values[8] = 100;
    layer.values[11] = 7;
    layer.values[12] = 1000;
    GraphView view;
    // With empty deltas, the exact span 182.86 is truncated once to 182.
    TotalScale(view, layer, {});
    EXPECT_EQ(view.timeTo, 182);
}

} // namespace
} // namespace krn
