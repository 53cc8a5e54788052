/*
 * Checks a whole firing or pressing layer against rules that tie its parameters together, beyond
 * the single-field ranges. Each rule pairs a predicate on the layer with the parameter number to
 * report; firstBroken walks a table in order and returns the number of the first rule that holds,
 * and checkLayer picks the table by the layer's kind.
 */
#include "programs/LayerCheck.h"

#include <array>

namespace krn {

namespace {

// broken returns true when the layer breaks the rule; captureless lambdas convert to these
// function pointers, which lets the tables be constexpr.
struct Rule {
    bool (*broken)(const ProgParam&);
    std::uint8_t param;
};

// The order matters: the first broken rule names the parameter the operator is sent to.
constexpr std::array<Rule, 25> kFiringRules{{
    {[](const ProgParam& p) { return p.values[8] > 700 && p.values[6] < 100; }, 8},
    {[](const ProgParam& p) { return p.values[10] < p.values[8]; }, 10},
    {[](const ProgParam& p) { return p.values[8] < p.values[4]; }, 4},
    {[](const ProgParam& p) { return p.values[10] < p.values[13]; }, 10},
    {[](const ProgParam& p) { return p.values[16] > p.values[13]; }, 16},
    {[](const ProgParam& p) { return p.values[0] < 20; }, 0},
    {[](const ProgParam& p) { return p.values[0] > p.values[4]; }, 0},
    {[](const ProgParam& p) { return p.values[3] > 15; }, 3},
    {[](const ProgParam& p) { return p.values[7] > 15; }, 7},
    {[](const ProgParam& p) { return p.values[5] > 15; }, 5},
    {[](const ProgParam& p) { return p.values[9] > 15; }, 9},
    {[](const ProgParam& p) { return p.values[11] == 0; }, 11},
    {[](const ProgParam& p) { return p.values[11] > 140; }, 11},
    {[](const ProgParam& p) { return p.values[10] > 1200; }, 10},
    {[](const ProgParam& p) { return p.values[12] > 3600; }, 12},
    {[](const ProgParam& p) { return p.values[18] > p.values[10]; }, 18},
    {[](const ProgParam& p) { return p.flags != 0 && p.values[19] > p.values[12]; }, 19},
    {[](const ProgParam& p) { return p.flags == 0 && p.values[19] > p.values[10]; }, 19},
    {[](const ProgParam& p) { return p.values[16] < 20; }, 16},
    {[](const ProgParam& p) { return p.values[17] > 15; }, 17},
    {[](const ProgParam& p) { return p.values[2] > p.values[6]; }, 2},
    {[](const ProgParam& p) { return p.values[6] > 100; }, 6},
    {[](const ProgParam& p) { return p.values[1] > 15; }, 1},
    {[](const ProgParam& p) { return p.values[14] > 15; }, 14},
    {[](const ProgParam& p) { return p.values[15] > 15; }, 15},
}};

// Pressing values 4 to 7 are held to their ranges by the field test only.
constexpr std::array<Rule, 4> kPressingRules{{
    {[](const ProgParam& q) { return q.values[0] < 20 || q.values[0] > q.values[1]; }, 0},
    {[](const ProgParam& q) { return q.values[2] == 0 || q.values[2] > 140; }, 2},
    {[](const ProgParam& q) { return q.values[1] < 20 || q.values[1] > 1200; }, 1},
    {[](const ProgParam& q) { return q.values[3] > 59; }, 3},
}};

// Example: a firing layer with value 8 at 800 and value 6 at 50 breaks the first rule and gives 8,
// even if value 10 is also below value 8.
template <std::size_t N>
std::optional<std::uint8_t> firstBroken(const std::array<Rule, N>& rules, const ProgParam& layer) {
    for (const Rule& rule : rules) {
        if (rule.broken(layer))
            return rule.param;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::uint8_t> checkFiringLayer(const ProgParam& layer) {
    return firstBroken(kFiringRules, layer);
}

// Example: a stand-by of 700 with a pressing temperature of 650 breaks the first pressing rule and
// gives 0.
std::optional<std::uint8_t> checkPressingLayer(const ProgParam& layer) {
    return firstBroken(kPressingRules, layer);
}

// Pressing layers are held only to the rules on values 0 to 3.
std::optional<std::uint8_t> checkLayer(const ProgParam& layer) {
    return layer.isPressing() ? checkPressingLayer(layer) : checkFiringLayer(layer);
}

} // namespace krn
