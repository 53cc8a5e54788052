#include "service/Autotest.h"

#include <gtest/gtest.h>
#include <vector>

namespace krn {
namespace {

constexpr UnitState U = UnitState::Untested;
constexpr UnitState T = UnitState::Testing;
constexpr UnitState P = UnitState::Passed;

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
    ::testing::Values(StepsCase{"start", {0}, {U, U, U, U, U}},
                      StepsCase{"opening", {0, 1}, {T, U, U, U, U}},
                      StepsCase{"closing", {0, 1, 2}, {P, T, U, U, U}},
                      StepsCase{"heater", {0, 1, 2, 3}, {P, P, T, U, U}},
                      // The heater stays under test while the vacuum system is checked.
                      StepsCase{"vacuum", {0, 1, 2, 3, 4}, {P, P, T, T, U}},
                      StepsCase{"cooling", {0, 1, 2, 3, 4, 5}, {P, P, P, T, T}},
                      StepsCase{"allPassed", {0, 1, 2, 3, 4, 5, 6}, {P, P, P, P, P}},
                      // A jump leaves the skipped units as they were.
                      StepsCase{"jumpFromOneToSix", {0, 1, 6}, {T, U, U, P, P}},
                      // Step 1 empties every bar again, as a restarted test shows it.
                      StepsCase{"restartAfterAPass", {0, 1, 2, 3, 1}, {T, U, U, U, U}},
                      // Steps beyond the table change nothing; the machine finishes there.
                      StepsCase{
                          "finalStepKeepsTheBars", {0, 1, 2, 3, 4, 5, 6, 7}, {P, P, P, P, P}}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace krn
