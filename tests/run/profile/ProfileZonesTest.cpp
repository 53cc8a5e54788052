/*
 * Tests profileZones, which turns one layer into an ordered list of zones: each holds a zone
 * number, a start and a target temperature, and start and end seconds. The second argument picks
 * the planned view (false) or the telemetry view (true); in the telemetry view each ZoneDeltas
 * slot stretches or shrinks its zone. profileNodes then picks graph points from that list. The
 * tests build layers from the shared firing and pressing fixtures. They check either the whole
 * list or one zone found by its number.
 */
#include "run/profile/ProfileZones.h"

#include "ProfileLayers.h"
#include "run/profile/StageColours.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace krn {
namespace {

// Expected values for one zone: its number, its temperatures from and to, and its start and end
// seconds.
struct Span {
    std::uint8_t zone;
    std::int32_t from, to;
    double start, end;
};

// The size is asserted first so the indexing below stays in range. Times are compared with
// EXPECT_DOUBLE_EQ because ramp ends are fractions such as 895.45.
void expectSpans(const std::vector<ProfileZone>& zones, const std::vector<Span>& spans,
                 const std::string& name) {
    ASSERT_EQ(zones.size(), spans.size()) << name;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        EXPECT_EQ(zones[i].zone, spans[i].zone) << name << " #" << i;
        EXPECT_EQ(zones[i].from, spans[i].from) << name << " zone " << int{spans[i].zone};
        EXPECT_EQ(zones[i].to, spans[i].to) << name << " zone " << int{spans[i].zone};
        EXPECT_DOUBLE_EQ(zones[i].start, spans[i].start) << name << " zone " << int{spans[i].zone};
        EXPECT_DOUBLE_EQ(zones[i].end, spans[i].end) << name << " zone " << int{spans[i].zone};
    }
}

// 280 is the 650 to 930 °C rise of zone 11. The ramp takes 60 × rise / 55 seconds.
constexpr double kFiringRamp = 60.0 * 280 / 55; // 305.45 s

TEST(ProfileZonesTest, firingZonesFollowOneAnotherFromTimeZero) {
    const double r = 590 + kFiringRamp;
    expectSpans(profileZones(test::firingLayer(), false, {}),
                {{3, 450, 450, 0, 120},
                 {4, 450, 500, 120, 132.5},
                 {5, 500, 500, 132.5, 252.5},
                 {6, 500, 500, 252.5, 372.5},
                 {7, 500, 650, 372.5, 410},
                 {8, 650, 650, 410, 530},
                 {9, 650, 650, 530, 590},
                 {10, 650, 650, 590, 590},
                 {11, 650, 930, 590, r},
                 {12, 930, 930, r, r + 60},
                 {13, 930, 650, r + 60, r + 60},
                 {15, 650, 650, r + 60, r + 60},
                 {16, 650, 650, r + 60, r + 60},
                 {18, 650, 650, r + 60, r + 120}},
                "firing");
}

// A pressing layer gives only zones 7 to 10. With values 7 at zero, the opening zone has no width
// and ends where zone 9 ends, at 245.
TEST(ProfileZonesTest, pressingHasFourZonesAndNoEmptyOpening) {
    ProgParam layer = test::pressingLayer();
    layer.values[4] = 5; // + 5 s of firing
    layer.values[7] = 0; // opening: no minutes, no 15 s in the zone (only in the window)
    expectSpans(profileZones(layer, false, {}),
                {{7, 700, 900, 0, 120},
                 {8, 900, 900, 120, 185},
                 {9, 900, 900, 185, 245},
                 {10, 900, 900, 245, 245}},
                "pressing");
}

// Each case names one zone by number and its expected duration after the deltas are applied. Delta
// entries are indexed by slot, not by zone number, so the sixth slot stretches zone 11.
TEST(ProfileZonesTest, theTelemetryViewStretchesEachZoneByItsSlot) {
    struct Case {
        std::string name;
        ProgParam layer;
        ZoneDeltas delta;
        std::uint8_t zone;
        double seconds;
    };
    // With values 17 zeroed, the opening zone plans no time, yet a slot of 5 still gives it 20 s.
    ProgParam emptyOpening = test::firingLayer();
    emptyOpening.values[17] = 0;
    const Case cases[] = {
        {"a lift gets its slot added", test::firingLayer(), {30}, 5, 150},
        {"a hold shorter than planned", test::firingLayer(), {0, 0, -20}, 8, 100},
        {"a hold cannot go below nothing", test::firingLayer(), {0, 0, -500}, 8, 0},
        // Exactly its whole planned seconds and the slot: 305 + 20.
        {"a ramp lasts N seconds", test::firingLayer(), {0, 0, 0, 0, 0, 20}, 11, 325},
        {"a ramp of 1 second", test::firingLayer(), {0, 0, 0, 0, 0, -304}, 11, 1},
        // N below 1 takes no time; it is never hours wide.
        {"a ramp of N < 1", test::firingLayer(), {0, 0, 0, 0, 0, -310}, 11, 0},
        {"the fixed-rate heat-up", test::firingLayer(), {0, 8}, 4, 12 + 8},
        {"chamber closing", test::firingLayer(), {0, 0, 0, 0, 45}, 10, 45},
        {"cooling to the opening", test::firingLayer(), {0, 0, 0, 0, 0, 0, 0, 90}, 16, 90},
        {"an empty opening", emptyOpening, {0, 0, 0, 0, 0, 0, 0, 0, 5}, 18, 20},
        {"zones without a slot keep their plan",
         test::firingLayer(),
         {9, 9, 9, 9, 9, 9, 9, 9, 9},
         12,
         60},
        {"pressing heat-up", test::pressingLayer(), {0, 0, 0, 0, 0, -20}, 7, 100},
        {"pressing opening", test::pressingLayer(), {0, 0, 0, 0, 0, 0, 0, 0, 15}, 10, 75},
    };
    // The zone is looked up by number, not by position. The inner loop checks that stretching one
    // zone shifts all later zones, so no gaps or overlaps appear.
    for (const Case& c : cases) {
        const std::vector<ProfileZone> zones = profileZones(c.layer, true, c.delta);
        const auto zone = std::find_if(zones.begin(), zones.end(),
                                       [&](const ProfileZone& z) { return z.zone == c.zone; });
        ASSERT_NE(zone, zones.end()) << c.name;
        EXPECT_DOUBLE_EQ(zone->duration(), c.seconds) << c.name;
        for (std::size_t i = 1; i < zones.size(); ++i)
            EXPECT_EQ(zones[i].start, zones[i - 1].end) << c.name;
    }
}

// Chamber closing (zone 10) has no width in the planned view, so it is not drawn and has no
// colours. In the telemetry view it takes the fill and line of the zone after it, which is firing
// heat-up zone 11, and it is still not a node.
TEST(ProfileZonesTest, chamberClosingIsDrawnOnlyInTheTelemetryViewInTheFiringHeatUpsColours) {
    const ZoneDeltas delta{0, 0, 0, 0, 45};
    const std::vector<ProfileZone> planned = profileZones(test::firingLayer(), false, delta);
    // Index 7, because zones 3 to 10 fill indices 0 to 7 of the firing list.
    const ProfileZone& closing = planned[7];
    ASSERT_EQ(closing.zone, 10);
    EXPECT_FALSE(closing.drawn);
    EXPECT_EQ(closing.duration(), 0);
    EXPECT_EQ(closing.fill, std::nullopt);
    EXPECT_EQ(closing.line, std::nullopt);

    const std::vector<ProfileZone> stretched = profileZones(test::firingLayer(), true, delta);
    EXPECT_TRUE(stretched[7].drawn);
    EXPECT_EQ(stretched[7].fill, stageColour(ProfileKind::Firing, 8));
    EXPECT_EQ(stretched[7].line, Colour{0x1CAB2D});
    EXPECT_EQ(stretched[7].line, stretched[8].line);
    EXPECT_EQ(stretched[7].fill, stretched[8].fill);
    EXPECT_FALSE(stretched[7].node);
}

// A target of 300 lies below the 450 °C before it. Zone 4 then takes zero seconds in both views,
// but it keeps 300 as its target.
TEST(ProfileZonesTest, aRampTheWrongWayTakesNoTime) {
    ProgParam layer = test::firingLayer();
    layer.values[4] = 300; // below pre-drying's 450: the check refuses it
    for (const bool telemetry : {false, true}) {
        const std::vector<ProfileZone> zones = profileZones(layer, telemetry, {});
        EXPECT_EQ(zones[1].duration(), 0) << telemetry;
        EXPECT_EQ(zones[1].to, 300);
    }
}

// In the telemetry view the fixed heat-ups of 12.5 and 37.5 s shrink to 12 and 37. Pre-heating
// therefore ends at 589, not 590.
TEST(ProfileZonesTest, nodesAreTheEndsOfTheDrawnZonesAndThePressingStart) {
    // Chamber closing drawn 45 s wide, and the fixed heat-ups stretched to their whole seconds
    // (12 and 37).
    const ZoneDeltas closing{0, 0, 0, 0, 45};
    const std::vector<ProfileNode> firing =
        profileNodes(ProfileKind::Firing, profileZones(test::firingLayer(), true, closing));
    // There are 13 firing nodes, and the first is zone 3's end at 120 s and 450 °C.
    ASSERT_EQ(firing.size(), 13u);
    EXPECT_EQ(firing.front().time, 120);
    EXPECT_EQ(firing.front().temperature, 450);
    EXPECT_EQ(firing[6].time, 589); // pre-heating's end; chamber closing adds none
    // The heat-up node adds the 45 s of closing and the ramp's 305 whole seconds to 589.
    EXPECT_EQ(firing[7].time, 589 + 45 + 305);
    EXPECT_EQ(firing[7].temperature, 930);

    // Pressing nodes start at the program's start (0 s, 700 °C) rather than at a zone end. That
    // gives five nodes, the last at 300 s.
    const std::vector<ProfileNode> pressing =
        profileNodes(ProfileKind::Pressing, profileZones(test::pressingLayer(), false, {}));
    ASSERT_EQ(pressing.size(), 5u);
    EXPECT_EQ(pressing.front().time, 0);
    EXPECT_EQ(pressing.front().temperature, 700);
    EXPECT_EQ(pressing[1].time, 120);
    EXPECT_EQ(pressing.back().time, 300);
    EXPECT_EQ(pressing.back().temperature, 900);
}

} // namespace
} // namespace krn
