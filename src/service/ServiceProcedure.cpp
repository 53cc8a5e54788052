/*
 * Carries the life common to every service procedure. The constructor registers the procedure as
 * the tick handler of its operation, and the destructor removes it. start() checks that the
 * furnace answers, that it is not busy, and the subclass refusal, before stamping the start time
 * and calling begin(). stop() and operationLeft() write the logbook entry before entering idle.
 * State changes reach the trace and the observer through stateEntered, and sendNow pushes what was
 * raised without waiting for the next tick.
 */
#include "service/ServiceProcedure.h"

#include "core/texts/LinkTexts.h"
#include "core/texts/ServiceTexts.h"

namespace krn {

ServiceProcedure::ServiceProcedure(const ProcedureParts& parts, LogbookRecorder& recorder,
                                   ServiceOp operation, LogbookProcedure procedure)
    : m_parts(parts)
    , m_recorder(recorder)
    , m_operation(operation)
    , m_procedure(procedure) {
    m_parts.operation.attach(m_operation, *this);
}

ServiceProcedure::~ServiceProcedure() {
    m_parts.operation.detach(m_operation);
}

bool ServiceProcedure::start() {
    // A second press while running is refused without a box.
    if (running())
        return false;
    if (!furnaceAnswers()) {
        box(texts::link::kAttention, texts::link::kNoFurnace, DialogIcon::Stop);
        return false;
    }
    if (furnaceBusy()) {
        box(texts::link::kAttention, texts::service::kProcessInProgress, DialogIcon::Stop);
        return false;
    }
    if (!mayStart())
        return false;
    // Stamped before begin() so the running state it enters already has a start to count from.
    m_startedAt = m_parts.clock.steadyNow();
    begin();
    sendNow();
    return true;
}

void ServiceProcedure::stop() {
    if (!running())
        return;
    // The entry is written while still running, so the logged step is the one at the moment of the
    // stop; only then does the state go idle and abort() raise what the furnace needs.
    record(stopResult());
    stopped();
    abort();
    sendNow();
}

void ServiceProcedure::operationLeft(ServiceOp next) {
    if (!running())
        return;
    // An error is taken from either the next operation or the furnace's own mode, so an error seen
    // in the status counts even when the operation moved elsewhere.
    if (next == ServiceOp::ErrorMode || status().mode == FurnaceMode::Error)
        finish(LogbookResult::Error, "the furnace reported an error");
    else if (next == ServiceOp::FinishMode)
        finish(LogbookResult::Completed, "the furnace finished");
    else
        finish(LogbookResult::Aborted, "the followed operation moved on");
}

std::uint32_t ServiceProcedure::elapsedSeconds() const {
    if (!running())
        return 0;
    // The steady clock keeps the count from jumping when local time changes; the difference is
    // truncated to whole seconds.
    const auto elapsed = m_parts.clock.steadyNow() - m_startedAt;
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
}

void ServiceProcedure::finish(LogbookResult result, std::string_view why) {
    record(result);
    toIdle(why);
}

void ServiceProcedure::record(LogbookResult result) {
    const FurnaceStatus& s = status();
    LogbookEntry entry{.time = m_parts.clock.localNow(),
                       .serial = s.serialNumber,
                       .model = s.modelCode,
                       .procedure = m_procedure,
                       .result = result,
                       .step = progressStep(),
                       .error = std::nullopt,
                       .params = std::nullopt};
    // Only an error end carries the furnace's error number; other results leave it empty.
    if (result == LogbookResult::Error)
        entry.error = s.errorNumber;
    m_recorder.procedureEnded(entry);
}

void ServiceProcedure::stateEntered(std::string_view from, std::string_view to,
                                    std::string_view why) {
    const std::string_view name = logbookName(m_procedure);
    if (m_trace) {
        std::string line(name);
        line.append(": ").append(from).append(" -> ").append(to);
        line.append(" (").append(why).append(")");
        m_trace->line(line);
    }
    if (m_observer)
        m_observer->procedureStateEntered(name, from, to, why);
}

DialogAnswer ServiceProcedure::box(const TextPair& caption, const TextPair& message,
                                   DialogIcon icon, DialogButtons buttons,
                                   DialogAnswer defaultAnswer) {
    return m_parts.dialogs.show({text(caption), text(message), icon, buttons, defaultAnswer});
}

void ServiceProcedure::sendNow() {
    if (m_parts.notifier)
        m_parts.notifier->requestRaised();
}

bool ServiceProcedure::furnaceAnswers() const {
    return m_parts.link.phase() == LinkPhase::Polling;
}

bool ServiceProcedure::furnaceBusy() const {
    const bool programOnFurnace = status().mode == FurnaceMode::Program;
    const bool programHere = m_parts.programRuns && m_parts.programRuns();
    // Any followed operation counts as busy, this procedure's own included, which running() has
    // already refused above.
    return programOnFurnace || programHere || !m_parts.operation.is(ServiceOp::None);
}

} // namespace krn
