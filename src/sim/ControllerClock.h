#pragma once

#include "sim/SimulatorConfig.h"

#include <chrono>
#include <cstdint>

namespace krn::sim {

// The controller's real-time clock and calendar, running on simulated time.
class ControllerClock {
public:
    explicit ControllerClock(const SimDateTime& start);

    void advance(SimDuration elapsed);
    // Sets the clock from the console's fields (two-digit year). Refuses an impossible date.
    bool set(const SimDateTime& moment);

    SimDateTime now() const;
    // 1 Monday .. 7 Sunday.
    std::uint8_t weekday() const;

private:
    static std::chrono::sys_seconds toSeconds(const SimDateTime& moment);

    std::chrono::sys_seconds m_time;
    SimDuration m_fraction{0};
};

} // namespace krn::sim
