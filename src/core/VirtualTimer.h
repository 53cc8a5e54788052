#pragma once

#include "core/Timer.h"
#include "core/VirtualClock.h"

#include <chrono>
#include <functional>

namespace krn {

// A timer of virtual time: it comes due on a virtual clock, and whoever moves the clock fires
// it (VirtualTime does, in order). Whether it repeats is chosen where it is built.
class VirtualTimer : public Timer {
public:
    VirtualTimer(const VirtualClock& clock, bool repeating)
        : m_clock(clock)
        , m_repeating(repeating) {}

    void start(std::chrono::milliseconds interval) override {
        m_interval = interval;
        m_due = m_clock.steadyNow() + interval;
        m_active = true;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    std::chrono::steady_clock::time_point due() const { return m_due; }
    // Fires: a repeating timer starts its next period, a single-shot one stops.
    void fire() {
        if (m_repeating)
            m_due += m_interval;
        else
            m_active = false;
        if (onTimeout)
            onTimeout();
    }

    std::function<void()> onTimeout;

private:
    const VirtualClock& m_clock;
    bool m_repeating;
    std::chrono::milliseconds m_interval{0};
    std::chrono::steady_clock::time_point m_due{};
    bool m_active = false;
};

} // namespace krn
