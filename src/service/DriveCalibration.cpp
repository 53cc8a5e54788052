/*
 * Runs the drive calibration. begin resets the step and requests the calibration, and each tick
 * asks for progress until the reported step passes kLastStep. complete then logs, stops the
 * furnace, requests the parameter block and shows a box. abort and complete share stopOnFurnace,
 * which resets the step and sends the stop request.
 */
#include "service/DriveCalibration.h"

#include "core/texts/LinkTexts.h"
#include "core/texts/ServiceTexts.h"

namespace krn {

namespace tx = texts::service;

std::string_view stateName(DriveCalibrationState state) {
    switch (state) {
    case DriveCalibrationState::Idle:
        return "idle";
    case DriveCalibrationState::Calibrating:
        return "calibrating";
    }
    return "?";
}

DriveCalibration::DriveCalibration(const ProcedureParts& parts, LogbookRecorder& recorder)
    : ProcedureMachine(parts, recorder, ServiceOp::DriveCalibration,
                       LogbookProcedure::DriveCalibration) {}

void DriveCalibration::begin() {
    follow(operation());
    status().testStep = 0;
    raise(Request::DriveCalibration);
    logLine(text(tx::kDriveCalibration));
    enterState(DriveCalibrationState::Calibrating, "started");
}

void DriveCalibration::operationTick() {
    // The comparison is strictly greater, so a reported step equal to kLastStep still asks for
    // progress; only a step past it completes the calibration.
    if (status().testStep > kLastStep)
        complete();
    else
        raise(Request::DriveCalibrationProgress);
}

void DriveCalibration::abort() {
    stopOnFurnace();
    logLine(text(tx::kAbortCalibration));
}

// A completed calibration is not also logged as aborted.
void DriveCalibration::complete() {
    finish(LogbookResult::Completed, "the last step was reported");
    stopOnFurnace();
    logLine(text(tx::kCalibrationCompleted));
    // The parameter read is raised after the stop and sent at once with sendNow, before the box is
    // shown.
    raise(Request::ReadParameters);
    sendNow();
    box(texts::link::kAttention, tx::kCalibrationCompleted, DialogIcon::Information);
}

void DriveCalibration::stopOnFurnace() {
    follow(ServiceOp::None);
    // The step is reset so that a stale step cannot complete the next calibration on its first
    // tick.
    status().testStep = 0;
    raise(Request::Stop);
}

} // namespace krn
