#pragma once

#include "console/ConsoleModel.h"
#include "console/ConsoleScreens.h"
#include "console/EntryModes.h"
#include "console/PasswordHasher.h"
#include "console/TextEntry.h"
#include "console/UserFolderRemover.h"
#include "console/UserStore.h"
#include "core/OperatorDialogs.h"
#include "run/RunState.h"

#include <string>
#include <string_view>

namespace krn {

// Where the users are kept: their passwords and their folders.
struct UserKeeping {
    UserStore& store;
    const PasswordHasher& hasher;
    UserFolderRemover& folders;
};

// The welcome window's user actions: log in (a click on a user), add, delete the logged-in user
// and log out, with their questions, boxes, message-log lines and settings writes. Each is
// refused while a program runs on the furnace. A user logs in only with their password.
class UserActions {
public:
    UserActions(ConsoleModel& model, ConsoleScreens& screens, const RunState& run,
                UserKeeping users, OperatorDialogs& dialogs, TextEntry& entry);

    // `lbProfilesListClick`: the user logged in already changes nothing.
    void logIn(const std::string& name);
    // `btnAddUserClick`: the new user is logged in and picks a program library.
    void addUser();
    // `btnDeleteUserClick`: the logged-in user, after a Yes and their password.
    void deleteUser();
    // `btnQuitProfileClick`.
    void logOut();

private:
    bool passwordAccepted(const std::string& name, EntryMode mode);
    // The user's folder, settings and login time; the console's last login becomes theirs.
    void enter(const std::string& name);
    void writeSetting(IniFile& file, std::string_view section, std::string_view key,
                      const std::string& value);
    std::string str(const TextPair& text) const;
    void log(const TextPair& what, const std::string& name);
    void box(const TextPair& caption, const std::string& text, DialogIcon icon);
    bool askYesNo(const std::string& text);

    ConsoleModel& m_model;
    ConsoleScreens& m_screens;
    const RunState& m_run;
    UserKeeping m_users;
    OperatorDialogs& m_dialogs;
    TextEntry& m_entry;
};

} // namespace krn
