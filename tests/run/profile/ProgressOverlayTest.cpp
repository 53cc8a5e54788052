/*
 * Tests progressEnd, which takes the planned zones and a run's progress and finds where the grey
 * overlay ends. The progress is a zone number, seconds into that zone, and the chamber
 * temperature. The result names the zone it ends in by index, with a time and a temperature. It
 * returns nothing when the run is before the program's first zone. The cases show that ramps
 * follow the temperature, timed zones follow the seconds, and both are clamped to the zone.
 */
#include "run/profile/ProgressOverlay.h"

#include "ProfileLayers.h"

#include <gtest/gtest.h>
#include <string>

namespace krn {
namespace {

struct Case {
    std::string name;
    RunProgress run;
    // The expected zone is given by number, not by index.
    std::optional<std::uint8_t> zone; // the profile zone the grey ends in; none: no grey
    double time = 0;
    double temperature = 0;
};

// Zones come from the planned view with no deltas. The check compares presence first, so a missing
// end skips the field checks.
void expectProgress(const ProgParam& layer, const std::vector<Case>& cases) {
    const std::vector<ProfileZone> zones = profileZones(layer, false, {});
    for (const Case& c : cases) {
        const std::optional<ProgressEnd> end = progressEnd(zones, c.run);
        ASSERT_EQ(end.has_value(), c.zone.has_value()) << c.name;
        if (!end)
            continue;
        // zoneIndex indexes the same zones vector that was passed in.
        const ProfileZone& zone = zones[end->zoneIndex];
        EXPECT_EQ(zone.zone, *c.zone) << c.name;
        EXPECT_DOUBLE_EQ(end->time, c.time) << c.name;
        EXPECT_DOUBLE_EQ(end->temperature, c.temperature) << c.name;
        // Never outside the zone it ends in.
        EXPECT_GE(end->time, zone.start) << c.name;
        EXPECT_LE(end->time, zone.end) << c.name;
    }
}

// Ramp example: 475 °C is half way from 450 to 500, so the time is 120 + 12.5 / 2 = 126.25. The
// run's 999 s are ignored. Run zones 14 and 17 are not in the zone list, so they land in the zone
// shown before them (13 and 16). Zone numbers past the last, such as 19 or 31, stop at the end of
// opening.
TEST(ProgressOverlayTest, theGreyEndsWhereTheFiringRunStandsInsideItsZone) {
    ProgParam layer = test::firingLayer();
    layer.values[14] = 5; // cooling 930 -> 650 °C in 300 s
    const double ramp = 60.0 * 280 / 55;
    // firingEnd is zone 12's end, where cooling starts.
    const double firingEnd = 590 + ramp + 60;
    expectProgress(
        layer, {
                   {"before the program's first zone", {2, 50, 20}, std::nullopt},
                   {"a hold short of its plan", {3, 30, 450}, 3, 30, 450},
                   {"a hold past its plan", {3, 200, 450}, 3, 120, 450},
                   // Zones before the furnace's are covered whole, whatever it says of them.
                   {"a ramp half way", {4, 999, 475}, 4, 126.25, 475},
                   {"a ramp below its start", {4, 5, 300}, 4, 120, 450},
                   {"a ramp past its target", {4, 20, 520}, 4, 132.5, 500},
                   {"the firing heat-up", {11, 100, 790}, 11, 590 + ramp / 2, 790},
                   {"chamber closing, drawn without width", {10, 20, 650}, 10, 590, 650},
                   // A timed slope follows its seconds, not the chamber, which is still at or above
                   // the firing temperature when cooling starts.
                   {"cooling starts hot", {13, 0, 935}, 13, firingEnd, 930},
                   {"cooling, a third in", {14, 100, 935}, 13, firingEnd + 100, 930 - 280.0 / 3},
                   {"cooling past its plan", {14, 400, 600}, 13, firingEnd + 300, 650},
                   {"a zone the graph does not show", {17, 5, 640}, 16, firingEnd + 300, 650},
                   {"opening", {18, 30, 640}, 18, firingEnd + 330, 650},
                   {"finished", {19, 0, 300}, 18, firingEnd + 360, 650},
                   {"beyond the table", {31, 0, 300}, 18, firingEnd + 360, 650},
               });
}

// Heating at 750 °C lies a quarter of the way up the 700 to 900 ramp: 120 × 50 / 200 = 30 s. Run
// zone 11 counts as opening's second part, so 30 s into it is 270 within zone 10.
TEST(ProgressOverlayTest, theGreyEndsWhereThePressingRunStands) {
    expectProgress(test::pressingLayer(),
                   {
                       {"before the program's first zone", {6, 50, 700}, std::nullopt},
                       {"heating", {7, 50, 750}, 7, 30, 750},
                       {"heating below the start", {7, 50, 20}, 7, 0, 700},
                       {"pressing", {9, 45, 900}, 9, 225, 900},
                       {"opening, its second zone", {11, 30, 880}, 10, 270, 900},
                       {"finished", {12, 0, 500}, 10, 300, 900},
                   });
}

} // namespace
} // namespace krn
