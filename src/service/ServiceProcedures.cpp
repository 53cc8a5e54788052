/*
 * Builds one furnace's procedures, logbook, recorder and write gate from the shared parts. Each
 * handled reply is counted per command and then passed to the recorder and the gate. Members are
 * built in declaration order, so the logbook exists before the recorder, and the recorder exists
 * before the procedures that hold it.
 */
#include "service/ServiceProcedures.h"

namespace krn {

ServiceProcedures::ServiceProcedures(const ProcedureParts& parts)
    : m_parts(parts)
    , m_link(parts.link)
    , m_clock(parts.clock)
    , m_paramsGate(parts.link)
    , m_logbook(parts.logbookFile, parts.log, parts.catalogue)
    , m_recorder(parts.link, m_logbook)
    , m_correctionRun(parts, m_recorder)
    , m_autotest(parts, m_recorder)
    , m_driveCalibration(parts, m_recorder)
    , m_vacuumCalibration(parts, m_recorder)
    , m_overheatAdjustment(parts, m_recorder)
    , m_heaterFiring(parts, m_recorder) {}

std::array<ServiceProcedure*, 6> ServiceProcedures::all() {
    return {&m_correctionRun,     &m_autotest,           &m_driveCalibration,
            &m_vacuumCalibration, &m_overheatAdjustment, &m_heaterFiring};
}

void ServiceProcedures::replyHandled(const HandledReply& reply) {
    // The command code indexes the 256-entry tables directly; every reply counts here, and decoded
    // ones count in m_decoded as well.
    ++m_replies[reply.command];
    if (reply.decoded)
        ++m_decoded[reply.command];
    m_recorder.replyHandled(reply);
    m_paramsGate.replyHandled(reply);
}

void ServiceProcedures::recordParametersWritten() {
    const FurnaceStatus& status = m_link.status();
    m_recorder.procedureEnded({.time = m_clock.localNow(),
                               .serial = status.serialNumber,
                               .model = status.modelCode,
                               .procedure = LogbookProcedure::Parameters,
                               .result = LogbookResult::Written,
                               .step = 0,
                               .error = std::nullopt,
                               .params = std::nullopt});
}

void ServiceProcedures::setTrace(TraceLog* trace) {
    // all() lists the six procedures by hand, so one missing from it gets neither trace nor
    // observer.
    for (ServiceProcedure* procedure : all())
        procedure->setTrace(trace);
}

void ServiceProcedures::setObserver(ProcedureObserver* observer) {
    for (ServiceProcedure* procedure : all())
        procedure->setObserver(observer);
}

} // namespace krn
