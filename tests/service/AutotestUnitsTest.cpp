#include "service/Autotest.h"

#include <gtest/gtest.h>
#include <vector>

namespace krn {
namespace {

// Untested, under test, passed.
constexpr UnitState kU = UnitState::Untested;
constexpr UnitState kT = UnitState::Testing;
constexpr UnitState kP = UnitState::Passed;

struct StepsCase {
    const char* name;
    std::vector<std::uint8_t> steps; // reported in this order from a fresh start
    AutotestUnits expected;          // opening, closing, heater, vacuum, cooling
};

class AutotestUnitsTest : public ::testing::TestWithParam<StepsCase> {};

TEST_P(AutotestUnitsTest, showEachUnitAsTheStepsLeftIt) {
    AutotestUnits units{};
    for (std::uint8_t step : GetParam().steps)
        units = unitsAfterStep(units, step);
    for (std::size_t unit = 0; unit < kAutotestUnits; ++unit)
        EXPECT_EQ(unitStateName(units[unit]), unitStateName(GetParam().expected[unit])) << unit;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, AutotestUnitsTest,
    ::testing::Values(StepsCase{"start", {0}, {kU, kU, kU, kU, kU}},
                      StepsCase{"opening", {0, 1}, {kT, kU, kU, kU, kU}},
                      StepsCase{"closing", {0, 1, 2}, {kP, kT, kU, kU, kU}},
                      StepsCase{"heater", {0, 1, 2, 3}, {kP, kP, kT, kU, kU}},
                      // The heater stays under test while the vacuum system is checked.
                      StepsCase{"vacuum", {0, 1, 2, 3, 4}, {kP, kP, kT, kT, kU}},
                      StepsCase{"cooling", {0, 1, 2, 3, 4, 5}, {kP, kP, kP, kT, kT}},
                      StepsCase{"allPassed", {0, 1, 2, 3, 4, 5, 6}, {kP, kP, kP, kP, kP}},
                      // A jump leaves the skipped units as they were.
                      StepsCase{"jumpFromOneToSix", {0, 1, 6}, {kT, kU, kU, kP, kP}},
                      // Step 1 empties every bar again, as a restarted test shows it.
                      StepsCase{"restartAfterAPass", {0, 1, 2, 3, 1}, {kT, kU, kU, kU, kU}},
                      // Steps beyond the table change nothing; the machine finishes there.
                      StepsCase{
                          "finalStepKeepsTheBars", {0, 1, 2, 3, 4, 5, 6, 7}, {kP, kP, kP, kP, kP}}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace krn
