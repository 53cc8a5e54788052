#pragma once

#include "core/TraceLog.h"

#include <cstdint>
#include <string_view>

namespace krn {

// Where the link to one furnace is.
enum class LinkPhase : std::uint8_t {
    Closed,    // no port open and no search running
    Searching, // a search began; its probes open ports in turn
    Opening,   // the transport was asked to open a port
    Polling,   // a port is open and commands go out on it
    Lost,      // a port is open but the furnace left a command unanswered
    Broken,    // the transport failed while open; its closing follows
};

std::string_view linkPhaseName(LinkPhase phase);

class LinkPhaseObserver {
public:
    virtual ~LinkPhaseObserver() = default;
    virtual void phaseEntered(LinkPhase from, LinkPhase to, std::string_view why) = 0;
};

// The link's one state, changed only by enterPhase(): each change tells the observer and writes
// a line to the trace ("link: polling -> lost (a reply missed)"). Entering the phase the link is
// in already changes nothing.
class LinkPhaseMachine {
public:
    LinkPhase phase() const { return m_phase; }
    bool is(LinkPhase phase) const { return m_phase == phase; }
    // A port is open: polling, lost or broken.
    bool linkOpen() const;

    void setObserver(LinkPhaseObserver* observer) { m_observer = observer; }
    void setTrace(TraceLog* trace) { m_trace = trace; }

    void enterPhase(LinkPhase next, std::string_view why);

private:
    LinkPhase m_phase = LinkPhase::Closed;
    LinkPhaseObserver* m_observer = nullptr;
    TraceLog* m_trace = nullptr;
};

} // namespace krn
