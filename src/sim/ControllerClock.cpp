/*
 * Keeps the simulated controller's date and time as whole system seconds, plus a sub-second
 * remainder fed by advance. set validates the console's fields with the chrono calendar before
 * replacing the time and clearing the remainder. now splits the seconds back into calendar fields.
 * weekday is computed from the date rather than stored, so it follows every set.
 */
#include "sim/ControllerClock.h"

namespace krn::sim {

using namespace std::chrono;

ControllerClock::ControllerClock(const SimDateTime& start)
    : m_time(toSeconds(start)) {}

// Does no validation of its own; callers rely on set having checked the fields, or on the start
// moment being valid.
sys_seconds ControllerClock::toSeconds(const SimDateTime& moment) {
    const year_month_day date{year{moment.year}, month{static_cast<unsigned>(moment.month)},
                              day{static_cast<unsigned>(moment.day)}};
    return sys_days{date} + hours{moment.hour} + minutes{moment.minute} + seconds{moment.second};
}

void ControllerClock::advance(SimDuration elapsed) {
    m_fraction += elapsed;
    // duration_cast truncates, so only whole seconds move into m_time; for example, 300 ms then
    // 800 ms adds 1 s and keeps 100 ms.
    const auto whole = duration_cast<seconds>(m_fraction);
    m_time += whole;
    m_fraction -= whole;
}

bool ControllerClock::set(const SimDateTime& moment) {
    const year_month_day date{year{moment.year}, month{static_cast<unsigned>(moment.month)},
                              day{static_cast<unsigned>(moment.day)}};
    const bool timeValid = moment.hour >= 0 && moment.hour < 24 && moment.minute >= 0 &&
                           moment.minute < 60 && moment.second >= 0 && moment.second < 60;
    // year_month_day::ok rejects day 31 in April and 29 February outside a leap year.
    if (!date.ok() || !timeValid)
        return false;
    m_time = toSeconds(moment);
    // Clearing the remainder makes the first whole second count from the moment set.
    m_fraction = SimDuration{0};
    return true;
}

SimDateTime ControllerClock::now() const {
    // floor, not a truncating cast, so the day boundary is found correctly.
    const auto dayStart = floor<days>(m_time);
    const year_month_day date{dayStart};
    const hh_mm_ss time{m_time - dayStart};
    return SimDateTime{static_cast<int>(date.year()),
                       static_cast<int>(static_cast<unsigned>(date.month())),
                       static_cast<int>(static_cast<unsigned>(date.day())),
                       static_cast<int>(time.hours().count()),
                       static_cast<int>(time.minutes().count()),
                       static_cast<int>(time.seconds().count())};
}

std::uint8_t ControllerClock::weekday() const {
    return static_cast<std::uint8_t>(std::chrono::weekday{floor<days>(m_time)}.iso_encoding());
}

} // namespace krn::sim
