/*
 * Checks zoneRow's delta plan for each zone and zoneDelta, which gives the seconds spent in a zone
 * less the seconds its layer planned, truncated towards zero and kept to 16 bits. Timed zones plan
 * their minutes × 60, heat-ups plan the temperature difference × 60 / rate, and zones with no plan
 * leave the seconds as they are.
 */
#include "run/ZoneDelta.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>

namespace krn {
namespace {

// A firing layer: predrying 450 °C, closing 2 min, drying 600 °C, second closing 3 min,
// preheating 800 °C, firing 930 °C at 50 °C/min, cooling 1 min, opening 2 min.
ProgParam firingLayer(std::initializer_list<std::pair<std::size_t, std::uint16_t>> changes = {}) {
    ProgParam layer;
    layer.values[0] = 450;
    layer.values[3] = 2;
    layer.values[4] = 600;
    layer.values[7] = 3;
    layer.values[8] = 800;
    layer.values[10] = 930;
    layer.values[11] = 50;
    layer.values[14] = 1;
    layer.values[17] = 2;
    // Changes are written after the defaults, so a case overrides only the parameters it names.
    for (const auto& [param, value] : changes)
        layer.values[param] = value;
    return layer;
}

// A pressing layer: from 700 °C to 951 °C at 7 °C/min, opening 1 min.
ProgParam pressingLayer(std::initializer_list<std::pair<std::size_t, std::uint16_t>> changes = {}) {
    ProgParam layer = ProgParam::newPressingLayer();
    layer.values[0] = 700;
    layer.values[1] = 951;
    layer.values[2] = 7;
    layer.values[7] = 1;
    for (const auto& [param, value] : changes)
        layer.values[param] = value;
    return layer;
}

struct DeltaCase {
    const char* name;
    RunKind kind;
    std::uint8_t zone;
    ProgParam layer;
    std::uint16_t zoneSeconds;
    std::int8_t slot;
    std::int16_t delta;
};

// A closing for P3 = 2 min plans 120 s, so 130 s gives 10 and 100 s gives −20. A heat-up from 800
// to 930 °C at 50 °C/min plans 130·60/50 = 156 s, so 150 s gives −6. A rate of 0 plans nothing,
// and the delta is then the seconds spent.
TEST(ZoneDeltaTest, everySlotHoldsTheSecondsSpentLessThePlan) {
    const DeltaCase cases[] = {
        {"closing 2 min, overrun", RunKind::Firing, 5, firingLayer(), 130, 0, 10},
        {"closing 2 min, left early", RunKind::Firing, 5, firingLayer(), 100, 0, -20},
        {"450 to 600 at 240/min: 37 s", RunKind::Firing, 4, firingLayer(), 40, 1, 3},
        {"600 down to 450: -37 s, truncated towards zero", RunKind::Firing, 4,
         firingLayer({{0, 600}, {4, 450}}), 10, 1, 47},
        {"second closing 3 min", RunKind::Firing, 8, firingLayer(), 170, 2, -10},
        {"600 to 800 at 240/min: 50 s", RunKind::Firing, 7, firingLayer(), 55, 3, 5},
        {"closing, no plan", RunKind::Firing, 10, firingLayer(), 33, 4, 33},
        {"800 to 930 at 50/min: 156 s", RunKind::Firing, 11, firingLayer(), 150, 5, -6},
        {"cooling 1 min, zone 13", RunKind::Firing, 13, firingLayer(), 75, 6, 15},
        {"cooling 1 min, zone 14", RunKind::Firing, 14, firingLayer(), 45, 6, -15},
        {"cooling to opening, no plan", RunKind::Firing, 16, firingLayer(), 400, 7, 400},
        {"opening 2 min", RunKind::Firing, 18, firingLayer(), 100, 8, -20},
        // (951 - 700)·60.0/7 = 2151.43; integer arithmetic would plan 2151 and give 49.
        {"pressing heat-up in floating point", RunKind::Pressing, 7, pressingLayer(), 2200, 5, 48},
        {"pressing heat-up left early", RunKind::Pressing, 7, pressingLayer(), 2000, 5, -151},
        {"pressing opening, zone 10", RunKind::Pressing, 10, pressingLayer(), 70, 8, 10},
        {"pressing opening, zone 11", RunKind::Pressing, 11, pressingLayer(), 50, 8, -10},
        {"firing rate 0 plans no time", RunKind::Firing, 11, firingLayer({{11, 0}}), 30, 5, 30},
        {"pressing rate 0 plans no time", RunKind::Pressing, 7, pressingLayer({{2, 0}}), 30, 5, 30},
        // 2 - 1000·60 = -59998, of which the slot keeps the low 16 bits.
        {"held to 16 bits", RunKind::Firing, 13, firingLayer({{14, 1000}}), 2, 6, 5538},
    };
    for (const DeltaCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ZoneRow> row = zoneRow(c.kind, c.zone);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->delta.slot, c.slot);
        EXPECT_EQ(zoneDelta(row->delta, c.zoneSeconds, c.layer), c.delta);
    }
}

// These zones, the last zone of each kind among them, have slot −1 and so keep no delta.
TEST(ZoneDeltaTest, zonesWithoutASlot) {
    for (std::uint8_t zone : std::initializer_list<std::uint8_t>{0, 1, 2, 3, 6, 9, 12, 15, 17, 19})
        EXPECT_EQ(zoneRow(RunKind::Firing, zone)->delta.slot, -1) << "firing " << int{zone};
    for (std::uint8_t zone : std::initializer_list<std::uint8_t>{0, 1, 2, 3, 4, 5, 6, 8, 9, 12})
        EXPECT_EQ(zoneRow(RunKind::Pressing, zone)->delta.slot, -1) << "pressing " << int{zone};
}

} // namespace
} // namespace krn
