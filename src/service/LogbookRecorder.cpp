/*
 * Holds ended procedures until the controller's parameter block arrives, then appends each to the
 * logbook with that block. An entry that waits five answered ticks is appended without it.
 */
#include "service/LogbookRecorder.h"

#include <vector>

namespace krn {

void LogbookRecorder::procedureEnded(const LogbookEntry& entry) {
    m_waiting.push_back({entry, 0});
    askForParams();
}

void LogbookRecorder::tick() {
    if (m_waiting.empty())
        return;
    // Entries age separately from when they ended; any that reach kTicksForParams are appended
    // here without params and removed by erase_if below.
    for (Waiting& waiting : m_waiting)
        if (++waiting.ticks >= kTicksForParams)
            m_logbook.append(waiting.entry);
    std::erase_if(m_waiting, [](const Waiting& w) { return w.ticks >= kTicksForParams; });
    if (!m_waiting.empty())
        askForParams();
}

void LogbookRecorder::replyHandled(const HandledReply& reply) {
    if (m_waiting.empty() || reply.command != code(Command::ReadControllerParams) || !reply.decoded)
        return;
    const ControllerParams params = decodeControllerParams(m_link.status().controllerParams);
    // A single block reply completes every waiting entry, even ones that ended on different ticks.
    for (Waiting& waiting : m_waiting) {
        waiting.entry.params = params;
        m_logbook.append(waiting.entry);
    }
    m_waiting.clear();
}

// The stop after an error or a finish drops pending reads; the block is asked for until it comes.
void LogbookRecorder::askForParams() {
    // A new request is raised only when no parameter read is already awaiting its reply, so ticks
    // do not pile up duplicate reads.
    const bool inFlight =
        m_link.awaitingReply() && m_link.pendingCommand() == code(Command::ReadControllerParams);
    if (!inFlight)
        m_link.raise(Request::ReadParameters);
}

} // namespace krn
