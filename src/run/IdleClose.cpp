#include "run/IdleClose.h"

namespace krn {

IdleClose::IdleClose(const FurnaceLink& link, RunState& run, ManualControls& manual)
    : m_link(link)
    , m_run(run)
    , m_manual(manual) {}

void IdleClose::tick(bool operationIdle) {
    if (!operationIdle) {
        m_run.idleSeconds = 0;
        return;
    }
    ++m_run.idleSeconds;
    if (m_run.idleSeconds <= kIdleLimit)
        return;
    m_run.idleSeconds = 0;
    // With no link open the request would wait and close the chamber of whichever furnace is
    // connected next, at a moment nobody chose.
    if (m_link.isOpen())
        m_manual.sbChamberCloseClick();
}

void IdleClose::activity() {
    m_run.idleSeconds = 0;
}

} // namespace krn
