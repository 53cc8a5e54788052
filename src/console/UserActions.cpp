/*
 * Carries out the welcome window's user actions against the console model, asking through the
 * entry dialog and the operator dialogs. Each action first calls refuseDuringRun. passwordAccepted
 * takes a typed password, checks it against the user store and shows the box for each failure.
 * enter records the login time in both the user's settings and the console's last-user section.
 * Log in, add and log out offer to save the library before anything changes; delete asks for a Yes
 * and the password first.
 */
#include "console/UserActions.h"

#include "console/ConsoleCommands.h"
#include "console/ConsoleSettings.h"
#include "console/ConsoleStartup.h"
#include "console/StoredPassword.h"
#include "console/UserCreation.h"
#include "console/UserNames.h"
#include "core/DataFolders.h"
#include "core/texts/WelcomeTexts.h"
#include "programs/IniProgramSettings.h"

namespace krn {

namespace {

namespace wt = texts::welcome;

constexpr std::string_view kUserLanguageKey = "Language";
// Mode 0 of the library open: the user's own file when it exists, else the open dialog.
constexpr int kOpenUsersLibrary = 0;
// Mode 1: the open dialog, in the factory folder, for a new user's first library.
constexpr int kChooseLibrary = 1;

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

} // namespace

UserActions::UserActions(ConsoleModel& model, ConsoleScreens& screens, const RunState& run,
                         UserKeeping users, OperatorDialogs& dialogs, TextEntry& entry)
    : m_model(model)
    , m_screens(screens)
    , m_run(run)
    , m_users(users)
    , m_dialogs(dialogs)
    , m_entry(entry) {}

std::string UserActions::str(const TextPair& text) const {
    return m_model.catalogue.str(text);
}

void UserActions::log(const TextPair& what, const std::string& name) {
    m_model.log.add(str(what) + name);
}

void UserActions::box(const TextPair& caption, const std::string& text, DialogIcon icon) {
    m_dialogs.show({str(caption), text, icon, DialogButtons::Ok, DialogAnswer::Ok});
}

bool UserActions::askYesNo(const std::string& text) {
    return m_dialogs.show({str(wt::kAttention), text, DialogIcon::Question, DialogButtons::YesNo,
                           DialogAnswer::Yes}) == DialogAnswer::Yes;
}

void UserActions::writeSetting(IniFile& file, std::string_view section, std::string_view key,
                               const std::string& value) {
    // A failed write is only logged with the file's path; the action that called it goes on.
    if (!file.writeString(section, key, value))
        log(wt::kSettingsNotWritten, pathToUtf8(file.path()));
}

bool UserActions::passwordAccepted(const std::string& name, EntryMode mode) {
    const auto typed = m_entry.ask(mode);
    if (!typed)
        return false;
    const auto password = parsePassword(*typed);
    // Text that parsePassword cannot turn into a password is treated as a wrong password, so the
    // operator sees the same box as for a mismatch.
    const PasswordCheck check = password
                                    ? checkPassword(m_users.store, m_users.hasher, name, *password)
                                    : PasswordCheck{PasswordVerdict::Incorrect};
    // A failed rewrite is logged on its own, whatever the verdict is.
    if (check.rewriteFailed)
        log(wt::kPasswordNotRewritten, name);
    switch (check.verdict) {
    case PasswordVerdict::Ok:
        return true;
    case PasswordVerdict::Unknown:
        log(wt::kUnknownUser, name);
        box(wt::kError, str(wt::kUnknownUser), DialogIcon::Stop);
        return false;
    case PasswordVerdict::Damaged:
        // The value stays as it is: whoever looks after the store may still mend it.
        log(wt::kDamagedPassword, name);
        box(wt::kError, str(wt::kDamagedPassword) + name, DialogIcon::Stop);
        return false;
    case PasswordVerdict::Incorrect:
        break;
    }
    // Only Incorrect reaches this point; its log line has a leading space and a colon, unlike the
    // lines written by log().
    m_model.log.add(" " + str(wt::kIncorrectPassword) + ":" + name);
    box(wt::kError, str(wt::kIncorrectPassword), DialogIcon::Stop);
    return false;
}

void UserActions::enter(const std::string& name) {
    m_model.logIn(name);
    // m_model.logIn(name) is expected to fill login.user; the dereference relies on it.
    UserLogin& user = *m_model.login.user;
    // The same text goes to the user's LastEnter and to the console's last enter, so the users
    // list and the cards show the same time.
    user.enteredAt = loginTimeText(m_model.clock.localNow());
    writeSetting(user.parameters, IniProgramSettings::kSection, settings::kLastEnterKey,
                 user.enteredAt);
    writeSetting(m_model.consoleParameters, settings::kLastUserSection, settings::kLastUserKey,
                 name);
    writeSetting(m_model.consoleParameters, settings::kLastUserSection, settings::kLastEnterKey,
                 user.enteredAt);
}

void UserActions::logIn(const std::string& name) {
    // A click on the active user returns before any dialog or question.
    if (refuseDuringRun(m_model, m_run, m_dialogs) || m_model.login.isActive(name))
        return;
    // The library save is offered before the password, so declining it ends the login without a
    // password prompt.
    if (!offerLibrarySave(m_model, m_dialogs))
        return;
    if (!passwordAccepted(name, EntryMode::LoginPassword))
        return;
    log(wt::kLogUserChange, name);
    // The console's last login is read before this one replaces it: that user is shown as the
    // previous one.
    const PreviousLogin before = readLastLogin(m_model);
    enter(name);
    // A missing Language key reads as 0.
    const long language =
        m_model.login.user->parameters.readInt(IniProgramSettings::kSection, kUserLanguageKey, 0);
    m_screens.chooseLanguage(languageFromSetting(language));
    // The open callback may be unset; then no library is opened.
    if (m_model.library.open)
        m_model.library.open(kOpenUsersLibrary);
    m_model.login.previous = before;
}

void UserActions::addUser() {
    if (refuseDuringRun(m_model, m_run, m_dialogs))
        return;
    const auto typed = m_entry.ask(EntryMode::NewUserName);
    if (!typed)
        return;
    const std::string name = trimUserName(*typed);
    // The name is checked after trimming, and the boxes quote the trimmed name.
    switch (checkNewUserName(name, m_model.paths.users)) {
    case NewUserName::Invalid:
        box(wt::kError, str(wt::kInvalidUserName) + quoted(name), DialogIcon::Stop);
        return;
    case NewUserName::Exists:
        box(wt::kAttention, str(wt::kUser) + " " + quoted(name) + " " + str(wt::kAlreadyExists),
            DialogIcon::Stop);
        return;
    case NewUserName::Ok:
        break;
    }
    const auto typedPassword = m_entry.ask(EntryMode::NewPassword);
    // A cancelled or unparseable password ends the action silently, with no box.
    const auto password = typedPassword ? parsePassword(*typedPassword) : std::nullopt;
    // The library save is offered only after the name and password are accepted, and declining it
    // creates nothing.
    if (!password || !offerLibrarySave(m_model, m_dialogs))
        return;
    switch (createUser(m_model.paths.users, name, m_users.store, m_users.hasher, *password)) {
    case UserCreation::FolderFailed:
        box(wt::kError, FolderCreationError(m_model.paths.users / pathFromUtf8(name)).what(),
            DialogIcon::Stop);
        return;
    case UserCreation::PasswordFailed:
        box(wt::kError, str(wt::kPasswordNotStored) + quoted(name), DialogIcon::Stop);
        return;
    case UserCreation::Created:
        break;
    }
    log(wt::kLogNewUser, name);
    // Unlike logIn, the previous user here is the one logged in during this session; when nobody
    // is logged in, previous stays as it was.
    if (const auto& user = m_model.login.user)
        m_model.login.previous = {user->name, user->enteredAt};
    enter(name);
    if (m_model.library.open)
        m_model.library.open(kChooseLibrary);
}

void UserActions::deleteUser() {
    if (refuseDuringRun(m_model, m_run, m_dialogs))
        return;
    if (!m_model.login.user) {
        box(wt::kAttention, str(wt::kNoActiveUser), DialogIcon::Information);
        return;
    }
    const std::string name = m_model.login.user->name;
    if (!askYesNo(str(wt::kDeleteActiveUser) + "\n" + quoted(name) + "?") ||
        !passwordAccepted(name, EntryMode::DeletionPassword))
        return;
    // The folder is removed before the password, so an incomplete removal leaves a user who can
    // still log in and retry the deletion.
    const UserFolderRemoval removal = m_users.folders.remove(m_model.paths.users, name);
    if (removal.result == FolderRemoval::NotAUser) {
        box(wt::kError, str(wt::kUserNotFound) + quoted(name), DialogIcon::Stop);
        return;
    }
    // Whatever could not go is named, and the password stays so that the user can try again.
    if (removal.result == FolderRemoval::Incomplete) {
        std::string text = str(wt::kNotRemoved);
        for (const std::string& entry : removal.leftOver)
            text += "\n" + pathToUtf8(m_model.paths.users / pathFromUtf8(entry));
        box(wt::kError, text, DialogIcon::Stop);
        return;
    }
    log(wt::kLogDeleteUser, name);
    // The user is logged out before the password is removed, so a failed removal still leaves
    // nobody logged in.
    m_model.logOut();
    if (!m_users.store.removePassword(name)) {
        box(wt::kError, str(wt::kPasswordNotRemoved) + quoted(name), DialogIcon::Stop);
        return;
    }
    box(wt::kUserDeleted, str(wt::kSelectUser), DialogIcon::Information);
}

void UserActions::logOut() {
    if (refuseDuringRun(m_model, m_run, m_dialogs) || !m_model.login.user)
        return;
    const UserLogin& user = *m_model.login.user;
    if (!askYesNo(str(wt::kQuitUserHint) + " " + quoted(user.name) + "?") ||
        !offerLibrarySave(m_model, m_dialogs))
        return;
    // The name is copied before m_model.logOut(), because `user` refers into login.user, which the
    // logout may end.
    const std::string name = user.name;
    // The user leaving becomes the previous one shown on the welcome window.
    m_model.login.previous = {name, user.enteredAt};
    m_model.logOut();
    log(wt::kLogQuitUser, name);
}

} // namespace krn
