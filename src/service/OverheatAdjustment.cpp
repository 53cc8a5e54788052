/*
 * Runs the overheat protection adjustment as a procedure machine. begin() zeroes the step, raises
 * the request, follows the operation and logs the start. Each tick asks for progress and the
 * parameter block, and completes once the step reaches kFinalStep. complete() records the
 * completed result, stops the operation, logs the finish, sends at once and shows a message box;
 * abort() stops and logs the abort.
 */
#include "service/OverheatAdjustment.h"

#include "core/texts/LinkTexts.h"
#include "core/texts/ServiceTexts.h"

namespace krn {

namespace tx = texts::service;

namespace {

constexpr std::size_t kOverheatOffset = 31;

} // namespace

std::string_view stateName(OverheatAdjustmentState state) {
    switch (state) {
    case OverheatAdjustmentState::Idle:
        return "idle";
    case OverheatAdjustmentState::Adjusting:
        return "adjusting";
    }
    return "?";
}

OverheatAdjustment::OverheatAdjustment(const ProcedureParts& parts, LogbookRecorder& recorder)
    : ProcedureMachine(parts, recorder, ServiceOp::OverheatAdjustment,
                       LogbookProcedure::OverheatAdjustment) {}

std::uint8_t OverheatAdjustment::overheatValue() const {
    // Byte 31 of the block, the same place the office window edits as the overheat protection
    // field.
    return status().controllerParams[kOverheatOffset];
}

void OverheatAdjustment::begin() {
    // Zeroed so that a step left from an earlier procedure cannot complete this one on its first
    // tick.
    status().testStep = 0;
    raise(Request::OverheatAdjustment);
    follow(operation());
    logWithName(tx::kStart);
    enterState(OverheatAdjustmentState::Adjusting, "started");
}

void OverheatAdjustment::operationTick() {
    raise(Request::ProcedureProgress);
    // The block is asked for on every tick, so overheatValue() follows the controller's latest
    // reply.
    raise(Request::ReadParameters);
    if (status().testStep >= kFinalStep)
        complete();
}

void OverheatAdjustment::abort() {
    raise(Request::Stop);
    follow(ServiceOp::None);
    logWithName(tx::kAborted);
}

void OverheatAdjustment::complete() {
    // The result is recorded as completed before the stop request is raised.
    finish(LogbookResult::Completed, "the final step was reported");
    raise(Request::Stop);
    follow(ServiceOp::None);
    logLine(" " + text(tx::kOverheatProgramFinished));
    sendNow();
    box(texts::link::kAttention, tx::kOverheatCompleted, DialogIcon::Information);
}

// "Пуск Настройка защиты", "Прервано Настройка защиты".
void OverheatAdjustment::logWithName(const TextPair& what) {
    logLine(" " + text(what) + " " + text(tx::kOverheatAdjustment));
}

} // namespace krn
