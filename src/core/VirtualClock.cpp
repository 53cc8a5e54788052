/*
 * Keeps the wall clock as a zone-free count of milliseconds since the epoch, so std::chrono does
 * the calendar work: setLocal turns a date and time into that count, localNow splits it back into
 * fields, and advance moves it and the monotonic clock by the same step.
 */
#include "core/VirtualClock.h"

namespace krn {

VirtualClock::VirtualClock(const LocalDateTime& start) {
    setLocal(start);
}

LocalDateTime VirtualClock::localNow() const {
    using namespace std::chrono;
    // floor, not truncation, keeps times before the epoch on their own day: 1969-12-31 23:00 is -1
    // h, which floors to the day before with 23 h left over.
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

void VirtualClock::advance(std::chrono::milliseconds step) {
    m_steady += step;
    m_local += step;
}

void VirtualClock::setLocal(const LocalDateTime& moment) {
    using namespace std::chrono;
    const sys_days day{year{moment.year} / month{static_cast<unsigned>(moment.month)} /
                       static_cast<unsigned>(moment.day)};
    m_local = day + hours{moment.hour} + minutes{moment.minute} + seconds{moment.second} +
              milliseconds{moment.millisecond};
}

} // namespace krn
