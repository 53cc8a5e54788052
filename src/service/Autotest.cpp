/*
 * Runs the furnace self-test. begin sends the autotest request, resets the step and marks every
 * unit untested. Each operationTick then asks for progress and updates the units from the reported
 * step through the kStepChanges table. A step of kFinalStep or more completes the test with a box
 * and a stop request.
 */
#include "service/Autotest.h"

#include "core/texts/ServiceTexts.h"

#include <optional>

namespace krn {

namespace tx = texts::service;

namespace {

using Change = std::optional<UnitState>;
using StepChanges = std::array<Change, kAutotestUnits>;

// kKeep leaves a unit as it was. For example, step 4 only sets vacuum to Testing, so the heater
// keeps Testing from step 3 until step 5 passes it.
constexpr Change kKeep = std::nullopt;
constexpr Change kUntested = UnitState::Untested;
constexpr Change kTesting = UnitState::Testing;
constexpr Change kPassed = UnitState::Passed;

// Per step, the change of each unit: opening, closing, heater, vacuum system, cooling.
constexpr std::array<StepChanges, 7> kStepChanges{{
    {kUntested, kUntested, kUntested, kUntested, kUntested},
    {kTesting, kUntested, kUntested, kUntested, kUntested},
    {kPassed, kTesting, kUntested, kUntested, kUntested},
    {kKeep, kPassed, kTesting, kKeep, kKeep},
    {kKeep, kKeep, kKeep, kTesting, kKeep},
    {kKeep, kKeep, kPassed, kKeep, kTesting},
    {kKeep, kKeep, kKeep, kPassed, kPassed},
}};

} // namespace

std::string_view stateName(AutotestState state) {
    switch (state) {
    case AutotestState::Idle:
        return "idle";
    case AutotestState::Testing:
        return "testing";
    }
    return "?";
}

std::string_view unitStateName(UnitState state) {
    switch (state) {
    case UnitState::Untested:
        return "untested";
    case UnitState::Testing:
        return "testing";
    case UnitState::Passed:
        return "passed";
    }
    return "?";
}

AutotestUnits unitsAfterStep(const AutotestUnits& before, std::uint8_t step) {
    // A step of 7 or more leaves the units unchanged. A skipped step loses its changes: going from
    // step 1 straight to step 3 leaves opening at Testing, because step 3 keeps it.
    if (step >= kStepChanges.size())
        return before;
    AutotestUnits after = before;
    for (std::size_t unit = 0; unit < kAutotestUnits; ++unit)
        if (const Change change = kStepChanges[step][unit])
            after[unit] = *change;
    return after;
}

Autotest::Autotest(const ProcedureParts& parts, LogbookRecorder& recorder)
    : ProcedureMachine(parts, recorder, ServiceOp::Autotest, LogbookProcedure::Autotest) {}

void Autotest::begin() {
    raise(Request::Autotest);
    follow(operation());
    // The step is reset before the first tick, so a step of 7 or more left from an earlier test
    // cannot end this one at once.
    status().testStep = 0;
    // Step 0 sets all five units to Untested, whatever an earlier test left in m_units.
    m_units = unitsAfterStep(m_units, 0);
    enterState(AutotestState::Testing, "started");
}

void Autotest::operationTick() {
    // This check comes before the progress request, so a final step completes the test without
    // asking the furnace again.
    if (status().testStep >= kFinalStep) {
        complete();
        return;
    }
    raise(Request::AutotestProgress);
    m_units = unitsAfterStep(m_units, status().testStep);
}

void Autotest::abort() {
    raise(Request::Stop);
    follow(ServiceOp::None);
}

// The success box, then the window closes, and its closing stops the furnace's test mode.
void Autotest::complete() {
    finish(LogbookResult::Completed, "the final step was reported");
    follow(ServiceOp::None);
    box(tx::kAutotestCompletedCaption, tx::kAutotestCompleted, DialogIcon::Information);
    raise(Request::Stop);
    sendNow();
}

} // namespace krn
