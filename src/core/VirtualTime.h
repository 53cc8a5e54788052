#pragma once

#include "core/VirtualClock.h"
#include "core/VirtualTimer.h"

#include <chrono>
#include <functional>
#include <vector>

namespace krn {

// What lives in virtual time beside the timers: a simulated device that ages with the clock
// and whose output waits until it is delivered, as a port's reads come.
class VirtualWorld {
public:
    virtual ~VirtualWorld() = default;
    // Time has passed by `step`.
    virtual void elapse(std::chrono::milliseconds step) = 0;
    // Hands over what is waiting; false when nothing was.
    virtual bool deliver() = 0;

protected:
    VirtualWorld() = default;
    VirtualWorld(const VirtualWorld&) = default;
    VirtualWorld& operator=(const VirtualWorld&) = default;
};

// Lets virtual time pass: the timers fire in the order they come due, the world ages with the
// clock between them, and what it sends is delivered after every event until it falls quiet.
class VirtualTime {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    VirtualTime(VirtualClock& clock, VirtualWorld& world)
        : m_clock(clock)
        , m_world(world) {}

    // A timer fired by runUntil() from now on.
    void add(VirtualTimer& timer) { m_timers.push_back(&timer); }

    // Time passes until `end`. After every event (a timer fired, or what the world sent
    // delivered) `stopAfter`, when given, may end the wait there, at the moment of that event.
    // Returns whether it did.
    bool runUntil(TimePoint end, const std::function<bool()>& stopAfter = {});
    void runFor(std::chrono::milliseconds span) { runUntil(m_clock.steadyNow() + span); }
    // Delivers what the world sent until it falls quiet.
    void settle();

private:
    VirtualTimer* nextDue(TimePoint end) const;
    void advanceTo(TimePoint moment);

    VirtualClock& m_clock;
    VirtualWorld& m_world;
    std::vector<VirtualTimer*> m_timers;
};

} // namespace krn
