/*
 * Drives the vacuum sensor calibration from the console side. mayStart refuses while the chamber
 * still holds vacuum. Each tick then raises a progress read and acts on the step the furnace last
 * reported in status().testStep. Completion and abort both reset that step and stop following the
 * operation, and both leave the coefficient editable.
 */
#include "service/VacuumCalibration.h"

#include "core/texts/LinkTexts.h"
#include "core/texts/ServiceTexts.h"

namespace krn {

namespace tx = texts::service;

std::string_view stateName(VacuumCalibrationState state) {
    switch (state) {
    case VacuumCalibrationState::Idle:
        return "idle";
    case VacuumCalibrationState::Calibrating:
        return "calibrating";
    case VacuumCalibrationState::Measured:
        return "measured";
    }
    return "?";
}

VacuumCalibration::VacuumCalibration(const ProcedureParts& parts, LogbookRecorder& recorder)
    : ProcedureMachine(parts, recorder, ServiceOp::VacuumCalibration,
                       LogbookProcedure::VacuumCalibration) {}

bool VacuumCalibration::mayStart() {
    // For example, a vacuum of 2 % lets the run start, while 3 % or more shows the stop box and
    // returns false.
    if (!chamberHoldsVacuum())
        return true;
    box(texts::link::kAttention, tx::kAwaitVacuumDump, DialogIcon::Stop);
    return false;
}

void VacuumCalibration::begin() {
    raise(Request::VacuumCalibration);
    follow(operation());
    // The step is cleared so that one left over from an earlier run cannot at once count as
    // measured or finished.
    status().testStep = 0;
    logLine(" " + text(tx::kAdjustVacuumChannel) + text(tx::kEllipsis));
    enterState(VacuumCalibrationState::Calibrating, "started");
}

void VacuumCalibration::operationTick() {
    // A step above 4 ends the run before any further progress read is raised.
    if (status().testStep > kLastStep) {
        complete();
        return;
    }
    raise(Request::VacuumCalibrationProgress);
    // Steps 3 and 4 both land here, so enterState is called again on each such tick.
    if (status().testStep > kMeasuredAfter) {
        m_coefficientEditable = true;
        enterState(VacuumCalibrationState::Measured, "the sensor was measured");
    }
}

void VacuumCalibration::complete() {
    finish(LogbookResult::Completed, "the last step was reported");
    status().testStep = 0;
    follow(ServiceOp::None);
    logLine(text(tx::kCalibrationCompleted));
    m_coefficientEditable = true;
}

void VacuumCalibration::abort() {
    raise(Request::Stop);
    follow(ServiceOp::None);
    status().testStep = 0;
    logLine(text(tx::kAbortCalibration));
    sendNow();
    // After the abort, the operator is warned for as long as the chamber has not yet vented to
    // below 3 %.
    if (chamberHoldsVacuum())
        box(texts::link::kAttention, tx::kAwaitVacuumDump, DialogIcon::Warning);
}

} // namespace krn
