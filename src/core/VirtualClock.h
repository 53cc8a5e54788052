#pragma once

#include "core/Clock.h"

#include <chrono>

namespace krn {

// A clock that stands still until its owner moves it, so that hours of a furnace pass in a
// moment. The monotonic and the wall-clock time advance together; the wall clock follows the
// calendar (month ends, leap years) without daylight-saving jumps.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(const LocalDateTime& start);

    std::chrono::steady_clock::time_point steadyNow() const override { return m_steady; }
    LocalDateTime localNow() const override;

    void advance(std::chrono::milliseconds step);
    // Sets the wall clock only; the monotonic clock never goes back.
    void setLocal(const LocalDateTime& moment);

private:
    std::chrono::steady_clock::time_point m_steady{};
    std::chrono::sys_time<std::chrono::milliseconds> m_local{};
};

} // namespace krn
