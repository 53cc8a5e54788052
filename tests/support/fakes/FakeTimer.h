#pragma once

#include "core/Timer.h"
#include "support/fakes/FakeClock.h"

#include <chrono>
#include <functional>

namespace krn::test {

// A timer of virtual time: it comes due on the fake clock, and whoever drives the clock fires it.
// The test chooses whether it repeats or fires once.
class VirtualTimer final : public Timer {
public:
    VirtualTimer(const FakeClock& clock, bool repeating)
        : m_clock(clock)
        , m_repeating(repeating) {}

    void start(std::chrono::milliseconds interval) override {
        m_interval = interval;
        m_due = m_clock.steadyNow() + interval;
        m_active = true;
        ++starts;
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
    int starts = 0;

private:
    const FakeClock& m_clock;
    bool m_repeating;
    std::chrono::milliseconds m_interval{0};
    std::chrono::steady_clock::time_point m_due{};
    bool m_active = false;
};

} // namespace krn::test
