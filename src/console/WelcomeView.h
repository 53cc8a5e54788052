#pragma once

#include "console/ConsoleModel.h"

#include <string>
#include <vector>

// What the welcome window shows of its users, as texts in the current language.
namespace krn {

// One row of the users list: the name, and under it when they last logged in.
struct UserListRow {
    std::string name;
    std::string lastEntered; // "последний вход 05.03.2013 14:07:05"
};

// The users in the list's order, each with the "LastEnter" of their settings file (at most 100
// characters of it; "Неизвестно" when it has none).
std::vector<UserListRow> userListRows(const ConsoleModel& model);

// The previous-user and current-user cards.
struct WelcomeUserLabels {
    std::string previousName;
    std::string previousLine;
    std::string currentName;
    std::string currentLine;
};

WelcomeUserLabels welcomeUserLabels(const ConsoleModel& model);

} // namespace krn
