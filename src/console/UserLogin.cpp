/*
 * Formats a login's local date-time as day.month.year hour:minute:second, and enables program
 * settings only while a user is logged in.
 */
#include "console/UserLogin.h"

#include "console/ConsoleModel.h"

#include <cstdio>

namespace krn {

std::string loginTimeText(const LocalDateTime& time) {
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d", time.day,
                                     time.month, time.year, time.hour, time.minute, time.second);
    // snprintf returns a negative value on an encoding error; that gives an empty text instead of
    // an unfilled buffer.
    return length < 0 ? std::string() : std::string(text);
}

bool programSettingsEnabled(const ConsoleModel& model) {
    return model.login.loggedIn();
}

} // namespace krn
