/*
 * Names the link's phases for the trace and moves the phase machine. enterPhase stores the new
 * phase first, then writes the trace line and tells the observer; either of these may be absent.
 */
#include "link/wire/LinkPhase.h"

#include <string>

namespace krn {

std::string_view linkPhaseName(LinkPhase phase) {
    switch (phase) {
    case LinkPhase::Closed:
        return "closed";
    case LinkPhase::Searching:
        return "searching";
    case LinkPhase::Opening:
        return "opening";
    case LinkPhase::Polling:
        return "polling";
    case LinkPhase::Lost:
        return "lost";
    case LinkPhase::Broken:
        return "broken";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

bool LinkPhaseMachine::linkOpen() const {
    return m_phase == LinkPhase::Polling || m_phase == LinkPhase::Lost ||
           m_phase == LinkPhase::Broken;
}

void LinkPhaseMachine::enterPhase(LinkPhase next, std::string_view why) {
    const LinkPhase previous = m_phase;
    // A repeated phase returns here, so neither the trace nor the observer hears of it.
    if (next == previous)
        return;
    m_phase = next;
    if (m_trace) {
        std::string text = "link: ";
        text.append(linkPhaseName(previous)).append(" -> ").append(linkPhaseName(next));
        text.append(" (").append(why).append(")");
        m_trace->line(text);
    }
    if (m_observer)
        m_observer->phaseEntered(previous, next, why);
}

} // namespace krn
