#pragma once

#include "service/ServiceProcedure.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace krn {

enum class AutotestState : std::uint8_t { Idle, Testing };
std::string_view stateName(AutotestState state);

// The five units the autotest checks, in the order the window shows them.
enum class AutotestUnit : std::uint8_t { Opening, Closing, Heater, Vacuum, Cooling };
inline constexpr std::size_t kAutotestUnits = 5;

enum class UnitState : std::uint8_t { Untested, Testing, Passed };
std::string_view unitStateName(UnitState state);

using AutotestUnits = std::array<UnitState, kAutotestUnits>;

// The units after the furnace reported `step` (0 to 6): each step changes only the units it
// names, so a step skipped leaves its units as they were.
AutotestUnits unitsAfterStep(const AutotestUnits& before, std::uint8_t step);

// The furnace's self-test (operation 10). The controller checks the units one after another and
// reports the step; the console shows which unit is under test and which passed.
//
// States and triggers:
//   Idle    --start()----------------------------> Testing (command 46, step 0, units untested)
//   Testing --tick: step 0..6--------------------> Testing (command 47 reads the step; units)
//   Testing --tick: step 7 or more---------------> Idle, completed (box, then stop as the
//                                                    window closes)
//   Testing --stop() (Cancel, Esc, close)--------> Idle, aborted (stop)
//   Testing --the poll cycle ends the operation--> Idle, error or aborted
class Autotest final : public ProcedureMachine<AutotestState> {
public:
    static constexpr std::uint8_t kFinalStep = 7;

    Autotest(const ProcedureParts& parts, LogbookRecorder& recorder);

    void operationTick() override;
    const AutotestUnits& units() const { return m_units; }

private:
    void begin() override;
    void abort() override;
    void complete();

    AutotestUnits m_units{};
};

} // namespace krn
