/*
 * Tests CheckZoneVacuum, which reads values 6, 18 and 19 and the flags of a layer and returns the
 * zone numbers where the vacuum switches on and off. It also tests vacuumMarkers, which places
 * both switches as time and temperature points on the zones from profileZones. The firing fixture
 * supplies P8, P10 and P12. Zone 0 means no switch.
 */
#include "run/profile/VacuumMarkers.h"

#include "ProfileLayers.h"

#include <gtest/gtest.h>
#include <string>

namespace krn {
namespace {

// P6 lift, P8 pre-heating, P10 firing, P12 firing hold, P18 on, P19 off.
struct ZoneCase {
    std::string name;
    std::uint8_t flags;
    std::uint16_t p6, p18, p19;
    // The expected on zone, then the off zone.
    VacuumZones zones;
};

// The on switch needs P6 of at least 100 to land in pre-heating zone 9; with 99 it moves to zone
// 11. An on switch above 930 gives no zones at all. An off switch is dropped when it is below on
// or above the firing temperature. Any nonzero flags make P19 seconds into the hold: up to 60
// gives zone 12, and 61 gives none.
TEST(VacuumMarkersTest, eachLayerFindsTheZonesItsVacuumSwitchesIn) {
    // P8 = 650, P10 = 930, P12 = 60.
    const ZoneCase cases[] = {
        {"on below pre-heating", 0, 100, 649, 929, {0, 11}},
        {"on at pre-heating with the chamber closed", 0, 100, 650, 929, {9, 11}},
        {"on at pre-heating with the chamber open", 0, 99, 650, 929, {11, 11}},
        {"on during the heat-up", 0, 100, 800, 929, {11, 11}},
        {"on at the firing temperature", 0, 100, 930, 930, {11, 11}},
        {"on above the firing temperature", 0, 100, 931, 931, {0, 0}},
        {"off below on", 0, 100, 800, 799, {11, 0}},
        {"off above the firing temperature", 0, 100, 800, 931, {11, 0}},
        {"off at on", 0, 100, 800, 800, {11, 11}},
        {"off a time into the hold", 1, 100, 800, 30, {11, 12}},
        {"off at the hold's end", 1, 100, 800, 60, {11, 12}},
        {"off after the hold", 1, 100, 800, 61, {11, 0}},
        {"any flags mean a time", 0x11, 100, 800, 60, {11, 12}},
    };
    // Each case starts from a fresh fixture, so values from one case do not carry into the next.
    for (const ZoneCase& c : cases) {
        ProgParam layer = test::firingLayer();
        layer.flags = c.flags;
        layer.values[6] = c.p6;
        layer.values[18] = c.p18;
        layer.values[19] = c.p19;
        EXPECT_EQ(CheckZoneVacuum(layer), c.zones) << c.name;
    }
    // A pressing layer gives empty zones, whatever its values.
    EXPECT_EQ(CheckZoneVacuum(test::pressingLayer()), VacuumZones{});
}

// Wraps a point as an optional so it fits the Case fields.
std::optional<MarkerPlace> place(double time, double temperature) {
    return MarkerPlace{time, temperature};
}

// An on switch at 650 °C sits at pre-heating's start, 530 s. An off switch at 930 °C sits at the
// ramp's end. 720 °C is 70 of the 280 degrees, so its time is a quarter into the ramp. With flag
// 1, an off value of 25 means 25 s past the ramp's end, still at 930 °C.
TEST(VacuumMarkersTest, markersSitOnTheProfileWhereTheVacuumSwitches) {
    struct Case {
        std::string name;
        std::uint8_t flags;
        std::uint16_t p18, p19;
        std::optional<MarkerPlace> on, off;
    };
    // The firing heat-up: 590 s to 895.45 s, 650 to 930 °C.
    const double ramp = 60.0 * 280 / 55;
    const Case cases[] = {
        {"on at pre-heating", 0, 650, 930, place(530, 650), place(590 + ramp, 930)},
        // A temperature on the ramp sits at its fraction of the ramp's time: a quarter.
        {"both on the heat-up", 0, 720, 860, place(590 + ramp / 4, 720),
         place(590 + ramp * 3 / 4, 860)},
        {"off a time into the firing hold", 1, 720, 25, place(590 + ramp / 4, 720),
         place(590 + ramp + 25, 930)},
        {"none", 0, 100, 50, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        ProgParam layer = test::firingLayer();
        layer.flags = c.flags;
        layer.values[18] = c.p18;
        layer.values[19] = c.p19;
        const VacuumMarkers markers =
            vacuumMarkers(layer, CheckZoneVacuum(layer), profileZones(layer, false, {}));
        ASSERT_EQ(markers.on.has_value(), c.on.has_value()) << c.name;
        ASSERT_EQ(markers.off.has_value(), c.off.has_value()) << c.name;
        if (c.on) {
            EXPECT_DOUBLE_EQ(markers.on->time, c.on->time) << c.name;
            EXPECT_DOUBLE_EQ(markers.on->temperature, c.on->temperature) << c.name;
        }
        if (c.off) {
            EXPECT_DOUBLE_EQ(markers.off->time, c.off->time) << c.name;
            EXPECT_DOUBLE_EQ(markers.off->temperature, c.off->temperature) << c.name;
        }
    }
}

// Zone 11 starts at 589 + 10 = 599 and lasts 305 + 20 = 325 s. 790 °C, half the rise, therefore
// sits at 599 + 162.5.
TEST(VacuumMarkersTest, aStretchedRampKeepsItsMarkerAtTheSameFraction) {
    ProgParam layer = test::firingLayer();
    layer.values[18] = 790; // half way from 650 to 930
    // The fixed heat-ups at their whole seconds (12 and 37) end pre-heating at 589; closing
    // 10 s, the firing heat-up 305 + 20 s.
    const ZoneDeltas delta{0, 0, 0, 0, 10, 20};
    const VacuumMarkers markers =
        vacuumMarkers(layer, CheckZoneVacuum(layer), profileZones(layer, true, delta));
    ASSERT_TRUE(markers.on);
    EXPECT_DOUBLE_EQ(markers.on->time, 599 + 325.0 / 2);
    EXPECT_DOUBLE_EQ(markers.on->temperature, 790);
}

// Values 18 and 19 are ignored: the on marker is the program's start (0 s, 700 °C) and the off
// marker is pressing's start (240 s, 900 °C).
TEST(VacuumMarkersTest, pressingMarkersAreTheStartAndTheEndOfPressingWhateverTheValues) {
    ProgParam layer = test::pressingLayer();
    layer.values[18] = 5000; // pressing layers hold nothing there, but a file might
    layer.values[19] = 1;
    const VacuumMarkers markers =
        vacuumMarkers(layer, CheckZoneVacuum(layer), profileZones(layer, false, {}));
    EXPECT_EQ(markers.on, place(0, 700));
    EXPECT_EQ(markers.off, place(240, 900));
}

} // namespace
} // namespace krn
