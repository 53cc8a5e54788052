/*
 * Runs virtual time forward in jumps from one timer's due moment to the next, so neither the clock
 * nor the world steps past a timer that should fire first, and empties the world's deliveries
 * after each jump.
 */
#include "core/VirtualTime.h"

namespace krn {

bool VirtualTime::runUntil(TimePoint end, const std::function<bool()>& stopAfter) {
    settle();
    if (stopAfter && stopAfter())
        return true;
    // The next timer is looked up again after each firing, so a repeating timer whose new period
    // still falls before end fires again in turn.
    while (VirtualTimer* next = nextDue(end)) {
        advanceTo(next->due());
        next->fire();
        settle();
        if (stopAfter && stopAfter())
            return true;
    }
    advanceTo(end);
    settle();
    return stopAfter && stopAfter();
}

void VirtualTime::settle() {
    while (m_world.deliver()) {
    }
}

VirtualTimer* VirtualTime::nextDue(TimePoint end) const {
    VirtualTimer* next = nullptr;
    for (VirtualTimer* timer : m_timers)
        if (timer->isActive() && timer->due() <= end && (!next || timer->due() < next->due()))
            next = timer;
    return next;
}

void VirtualTime::advanceTo(TimePoint moment) {
    if (moment <= m_clock.steadyNow())
        return;
    const auto step =
        std::chrono::duration_cast<std::chrono::milliseconds>(moment - m_clock.steadyNow());
    m_clock.advance(step);
    m_world.elapse(step);
}

} // namespace krn
