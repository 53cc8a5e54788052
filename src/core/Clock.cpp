/*
 * SystemClock answers the clock interface from the machine: steady_clock for timers, and
 * system_clock turned into local civil time with milliseconds.
 */
#include "core/Clock.h"

#include <ctime>

namespace krn {

std::chrono::steady_clock::time_point SystemClock::steadyNow() const {
    return std::chrono::steady_clock::now();
}

LocalDateTime SystemClock::localNow() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
#ifdef _WIN32
    // localtime_s and localtime_r take their arguments in opposite order; both fill the local tm
    // declared above.
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    const auto sinceEpoch = now.time_since_epoch();
    // This is the millisecond within the current second: 12345 ms since the epoch gives 345.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min,         local.tm_sec,     static_cast<int>(millis)};
}

} // namespace krn
