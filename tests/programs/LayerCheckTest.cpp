/*
 * checkFiringLayer and checkPressingLayer apply rules that link a layer's fields to one another
 * and return the index of the parameter to blame, or nullopt when the layer passes; checkLayer
 * picks between them by the layer's pressing flag. Each case starts from a valid layer, applies a
 * list of value changes, and expects the same answer from the specific check and from checkLayer.
 */
#include "programs/LayerCheck.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

// A metal-ceramic dentine firing that passes every rule.
ProgParam validFiring() {
    ProgParam p;
    // Same values as the field test's valid page, with the hold stored as 60 seconds.
    p.values = {450, 2, 40, 2, 500, 2, 100, 2, 650, 1, 930, 55, 60, 650, 0, 0, 650, 1, 450, 929};
    return p;
}

// changes lists (parameter index, value) pairs written over the valid layer; expected is the
// blamed parameter index.
struct RuleCase {
    const char* what;
    std::vector<std::pair<std::size_t, std::uint16_t>> changes;
    std::uint8_t flags;
    std::optional<std::uint8_t> expected;
};

TEST(LayerCheck, firingRulesNameTheOffendingParameter) {
    // The blamed parameter need not be the changed one: cooling above firing blames 10. "firing
    // below pre-heat" also lowers 13, 16, 18 and 19 so that only 640 < 650 is broken. Pre-heat
    // above 700 passes only with level 6 at 100. Vacuum off as a time (flags 1) may reach the 60 s
    // hold, and as a temperature the 930 firing value. With two broken rules the earlier rule
    // wins, which is not the lower index: 16 before 15, 3 before 1.
    const RuleCase cases[] = {
        {"valid", {}, 0, std::nullopt},
        {"pre-heat above 700 with the table not closed", {{8, 750}, {6, 90}, {2, 40}}, 0, 8},
        {"pre-heat above 700 with the table closed", {{8, 750}, {6, 100}}, 0, std::nullopt},
        {"firing below pre-heat", {{10, 640}, {13, 600}, {16, 600}, {18, 450}, {19, 600}}, 0, 10},
        {"pre-heat below drying", {{4, 700}}, 0, 4},
        {"cooling above firing", {{13, 931}}, 0, 10},
        {"opening above cooling", {{16, 651}}, 0, 16},
        {"pre-drying below 20", {{0, 19}}, 0, 0},
        {"pre-drying above drying", {{0, 501}}, 0, 0},
        {"drying lift too long", {{3, 16}}, 0, 3},
        {"pre-heat lift too long", {{7, 20}}, 0, 7},
        {"drying hold too long", {{5, 16}}, 0, 5},
        {"pre-heat hold too long", {{9, 16}}, 0, 9},
        {"heating rate zero", {{11, 0}}, 0, 11},
        {"heating rate too fast", {{11, 141}}, 0, 11},
        {"firing above 1200", {{10, 1201}}, 0, 10},
        {"firing hold above an hour", {{12, 3601}}, 0, 12},
        {"vacuum on above firing", {{18, 931}}, 0, 18},
        {"vacuum off time beyond the hold", {{19, 61}}, 1, 19},
        {"vacuum off time within the hold", {{19, 60}}, 1, std::nullopt},
        {"vacuum off temperature above firing", {{19, 931}}, 0, 19},
        {"vacuum off temperature at firing", {{19, 930}}, 0, std::nullopt},
        {"opening below 20", {{16, 19}}, 0, 16},
        {"opening too long", {{17, 16}}, 0, 17},
        {"drying level above pre-heat level", {{2, 100}, {6, 90}}, 0, 2},
        {"pre-heat level above 100", {{6, 101}}, 0, 6},
        {"pre-drying hold too long", {{1, 16}}, 0, 1},
        {"cooling too long", {{14, 16}}, 0, 14},
        {"tempering too long", {{15, 16}}, 0, 15},
        // Two rules broken at once: the earlier rule wins.
        {"opening and tempering", {{16, 10}, {15, 16}}, 0, 16},
        {"pre-drying hold and drying lift", {{1, 16}, {3, 16}}, 0, 3},
    };
    for (const RuleCase& c : cases) {
        ProgParam layer = validFiring();
        // Flags are set per case, so the time-unit bit of one case does not carry into the next.
        layer.flags = c.flags;
        for (const auto& [param, value] : c.changes)
            layer.values[param] = value;
        SCOPED_TRACE(c.what);
        EXPECT_EQ(checkFiringLayer(layer), c.expected);
        EXPECT_EQ(checkLayer(layer), c.expected);
    }
}

TEST(LayerCheck, valuesInsideTheirFieldRangesCanStillBreakALayerRule) {
    ProgParam layer = validFiring();
    // Per the test's name, 750 and 90 lie within their field ranges; together they break the
    // pre-heat rule.
    layer.values[8] = 750;
    layer.values[6] = 90;
    EXPECT_EQ(checkFiringLayer(layer), 8);
}

TEST(LayerCheck, newFiringLayerFailsWithParameterZero) {
    // A default ProgParam has all values zero and no pressing flag, so the firing rules fail first
    // on pre-drying below 20.
    EXPECT_EQ(checkLayer(ProgParam{}), 0);
}

TEST(LayerCheck, newPressingLayerPasses) {
    EXPECT_EQ(checkLayer(ProgParam::newPressingLayer()), std::nullopt);
}

TEST(LayerCheck, pressingRules) {
    // Stand-by must lie between 20 and the pressing temperature, and hold minutes may not exceed
    // 59; hold seconds and opening time are left to the field test.
    const RuleCase cases[] = {
        {"stand-by below 20", {{0, 19}}, 0x80, 0},
        {"stand-by above pressing temperature", {{0, 951}}, 0x80, 0},
        {"rate zero", {{2, 0}}, 0x80, 2},
        {"rate too fast", {{2, 141}}, 0x80, 2},
        {"pressing temperature above 1200", {{1, 1201}}, 0x80, 1},
        {"hold minutes above 59", {{3, 60}}, 0x80, 3},
        {"hold seconds are the field test's", {{4, 60}}, 0x80, std::nullopt},
        {"opening time is the field test's", {{7, 16}}, 0x80, std::nullopt},
        {"both temperatures low: stand-by first", {{0, 10}, {1, 10}}, 0x80, 0},
    };
    for (const RuleCase& c : cases) {
        ProgParam layer = ProgParam::newPressingLayer();
        for (const auto& [param, value] : c.changes)
            layer.values[param] = value;
        SCOPED_TRACE(c.what);
        EXPECT_EQ(checkPressingLayer(layer), c.expected);
        EXPECT_EQ(checkLayer(layer), c.expected);
    }
}

TEST(LayerCheck, pressingFlagChoosesThePressingRules) {
    ProgParam layer = ProgParam::newPressingLayer();
    EXPECT_EQ(checkLayer(layer), std::nullopt);
    // The same values read by the firing rules fail on parameter 0.
    EXPECT_EQ(checkFiringLayer(layer), 0); // read as a firing layer it is refused
}

} // namespace
} // namespace krn
