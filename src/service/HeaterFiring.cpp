/*
 * Runs the heater's first firing as a procedure machine. begin() zeroes the step, raises the
 * firing request and follows the operation. Each operationTick() asks for progress and moves to
 * Fired once the reported step reaches kFiredStep. close() asks the operator before stopping an
 * unfinished firing, and stopResult() turns the state at the stop into the logbook result.
 */
#include "service/HeaterFiring.h"

#include "core/texts/LinkTexts.h"
#include "core/texts/ServiceTexts.h"

namespace krn {

std::string_view stateName(HeaterFiringState state) {
    switch (state) {
    case HeaterFiringState::Idle:
        return "idle";
    case HeaterFiringState::Firing:
        return "firing";
    case HeaterFiringState::Fired:
        return "fired";
    }
    return "?";
}

HeaterFiring::HeaterFiring(const ProcedureParts& parts, LogbookRecorder& recorder)
    : ProcedureMachine(parts, recorder, ServiceOp::HeaterFiring, LogbookProcedure::HeaterFiring) {}

void HeaterFiring::begin() {
    status().testStep = 0;
    raise(Request::HeaterFiring);
    follow(operation());
    enterState(HeaterFiringState::Firing, "started");
}

void HeaterFiring::operationTick() {
    raise(Request::ProcedureProgress);
    const std::uint8_t step = status().testStep;
    if (step >= kFiredStep)
        enterState(HeaterFiringState::Fired, "the firing is done");
    // Only odd zoneTime values play the chime, so during step 11 it sounds every other second.
    if (step == kChimeStep && status().zoneTime % 2 == 1)
        parts().sound.playFile(parts().chime, false);
}

bool HeaterFiring::close() {
    if (state() == HeaterFiringState::Firing &&
        box(texts::link::kAttention, texts::service::kAbortHeaterFiring, DialogIcon::Question,
            DialogButtons::YesNo, DialogAnswer::No) != DialogAnswer::Yes)
        return false;
    // Reached when the firing is already Fired or the operator answered Yes; stopResult() then
    // tells completed from aborted.
    stop();
    return true;
}

void HeaterFiring::abort() {
    raise(Request::Stop);
    follow(ServiceOp::None);
}

LogbookResult HeaterFiring::stopResult() const {
    return state() == HeaterFiringState::Fired ? LogbookResult::Completed : LogbookResult::Aborted;
}

} // namespace krn
