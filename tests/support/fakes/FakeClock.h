#pragma once

#include "core/Clock.h"

#include <chrono>

namespace krn::test {

// A clock that stands still until the test moves it. Both the monotonic and the wall-clock time
// advance together; the wall clock follows the calendar (month ends, leap years) without
// daylight-saving jumps.
class FakeClock final : public Clock {
public:
    explicit FakeClock(LocalDateTime start = {2024, 1, 1, 12, 0, 0, 0}) { setLocal(start); }

    std::chrono::steady_clock::time_point steadyNow() const override { return m_steady; }

    LocalDateTime localNow() const override {
        using namespace std::chrono;
        const auto day = floor<days>(m_local);
        const year_month_day date{day};
        const hh_mm_ss time{m_local - day};
        return {static_cast<int>(date.year()),
                static_cast<int>(static_cast<unsigned>(date.month())),
                static_cast<int>(static_cast<unsigned>(date.day())),
                static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()),
                static_cast<int>(time.subseconds().count())};
    }

    void advance(std::chrono::milliseconds step) {
        m_steady += step;
        m_local += step;
    }

    // Sets the wall clock only; the monotonic clock never goes back.
    void setLocal(const LocalDateTime& moment) {
        using namespace std::chrono;
        const sys_days day{year{moment.year} / month{static_cast<unsigned>(moment.month)} /
                           static_cast<unsigned>(moment.day)};
        m_local = day + hours{moment.hour} + minutes{moment.minute} + seconds{moment.second} +
                  milliseconds{moment.millisecond};
    }

private:
    std::chrono::steady_clock::time_point m_steady{};
    std::chrono::sys_time<std::chrono::milliseconds> m_local{};
};

} // namespace krn::test
