/*
 * Implements the temperature correction run's state machine on top of ProcedureMachine. begin
 * sends the fixed test program once, follows the run's operation and enters Heating. Each poll
 * tick then moves Heating to Holding when the reported zone reaches kHoldZone, and Holding to
 * Cooling once another zone follows. stopped only marks the run Stopping; from then on every tick
 * goes through awaitStop, and the run returns to Idle only when the furnace reports it has left
 * Program mode or the followed operation moves on.
 */
#include "service/TemperatureCorrectionRun.h"

#include "core/texts/ServiceTexts.h"

namespace krn {

namespace tx = texts::service;

std::string_view stateName(CorrectionRunState state) {
    switch (state) {
    case CorrectionRunState::Idle:
        return "idle";
    case CorrectionRunState::Heating:
        return "heating";
    case CorrectionRunState::Holding:
        return "holding";
    case CorrectionRunState::Cooling:
        return "cooling";
    case CorrectionRunState::Stopping:
        return "stopping";
    }
    // Reached only for a value outside the enumerators, such as one cast from a raw byte.
    return "?";
}

TemperatureCorrectionRun::TemperatureCorrectionRun(const ProcedureParts& parts,
                                                   LogbookRecorder& recorder)
    : ProcedureMachine(parts, recorder, ServiceOp::TemperatureAdjustment,
                       LogbookProcedure::TemperatureCorrection) {}

ProgParam TemperatureCorrectionRun::testProgram() {
    ProgParam layer;
    layer.values = {700, 0, 0, 0, 700, 0, 100, 0, 700, 0, 960, 140, 600, 850, 0, 0, 849, 1, 0, 0};
    return layer;
}

std::uint16_t TemperatureCorrectionRun::holdSecondsLeft() const {
    // The furnace's zone time counts the hold's seconds; for example, zoneTime 250 leaves 350, and
    // anything from 600 up gives 0.
    return state() == CorrectionRunState::Holding ? krn::holdSecondsLeft(status().zoneTime) : 0;
}

void TemperatureCorrectionRun::begin() {
    parts().programming.sendFiringOnce(testProgram());
    follow(operation());
    logLine(text(tx::kTemperatureCorrection));
    enterState(CorrectionRunState::Heating, "started");
}

bool TemperatureCorrectionRun::running() const {
    return state() != CorrectionRunState::Idle && state() != CorrectionRunState::Stopping;
}

void TemperatureCorrectionRun::operationTick() {
    const std::uint8_t zone = status().zone;
    // Stopping is checked first, so a run stopped while the furnace still reports zone 12 does not
    // fall back into Holding.
    if (state() == CorrectionRunState::Stopping)
        awaitStop();
    else if (zone == kHoldZone)
        enterState(CorrectionRunState::Holding, "the hold began");
    else if (state() == CorrectionRunState::Holding)
        enterState(CorrectionRunState::Cooling, "the hold ended");
}

void TemperatureCorrectionRun::operationLeft(ServiceOp next) {
    // In Stopping, the operation ending is the awaited outcome, so the run goes to Idle instead of
    // taking the base class's path.
    if (state() == CorrectionRunState::Stopping)
        toIdle("the followed operation moved on");
    else
        ServiceProcedure::operationLeft(next);
}

void TemperatureCorrectionRun::stopped() {
    enterState(CorrectionRunState::Stopping, "stopped by the operator");
}

void TemperatureCorrectionRun::abort() {
    // Withdraws the program queued once by begin, then asks the furnace to stop.
    parts().programming.dropFiringOnce();
    raise(Request::Stop);
    logLine(text(tx::kAbortCalibration));
}

// The stop is asked for again until the furnace reports it left the program.
void TemperatureCorrectionRun::awaitStop() {
    // A mode read answered before the stop can still report Program, so the stop is raised again
    // on each tick rather than only once.
    if (status().mode == FurnaceMode::Program) {
        raise(Request::Stop);
        return;
    }
    toIdle("the furnace stopped");
    // The operation stops being followed only after the state is Idle, so later poll cycles no
    // longer tick this run.
    follow(ServiceOp::None);
}

} // namespace krn
