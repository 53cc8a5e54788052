#pragma once

#include <chrono>
#include <cstdint>

namespace krn {

// A moment of local civil time, as the operator's wall clock shows it.
struct LocalDateTime {
    int year = 0;
    int month = 0; // 1..12
    int day = 0;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// Time is injected everywhere so tests can run a day (or a firing) in microseconds.
class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic time for timers and timeouts.
    virtual std::chrono::steady_clock::time_point steadyNow() const = 0;
    // Local wall-clock time for log lines, file names and reports.
    virtual LocalDateTime localNow() const = 0;
};

// The machine's clocks.
class SystemClock final : public Clock {
public:
    std::chrono::steady_clock::time_point steadyNow() const override;
    LocalDateTime localNow() const override;
};

} // namespace krn
