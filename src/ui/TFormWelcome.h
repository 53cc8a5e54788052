#pragma once

#include "console/ConsoleModel.h"
#include "console/ConsoleScreens.h"
#include "console/NightModeButton.h"
#include "console/UserActions.h"
#include "core/OperatorDialogs.h"
#include "core/Shell.h"
#include "core/SystemPower.h"
#include "run/FurnaceActions.h"
#include "run/FurnaceView.h"
#include "ui/EntryDialogText.h"

#include <QHash>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace krn {

class NameLabel;
class TAddMass;
class UserList;

// The application's main window: the operator logs in here and chooses a console; closing it
// ends the program.
class TFormWelcome : public QMainWindow {
    Q_OBJECT
public:
    // What the window reaches beyond the model and the furnace.
    struct Services {
        UserKeeping users;
        SystemPower& power;
        // The shared entry dialog, for names and passwords.
        std::function<TAddMass&()> entryDialog;
        // Opens the maker's pages.
        Shell& shell;
        // "Autoupdate" is "1": the updater keeps the console up to date by itself.
        bool autoUpdateOn = false;
        bool updaterPresent = false;
        // The standard console's menu item of this name does what the welcome window's item of
        // the same name asks.
        std::function<void(const QString& item)> consoleMenu;
    };

    // Creates the users folder and takes the last language; throws FolderCreationError when the
    // users folder cannot be created.
    TFormWelcome(ConsoleModel& model, ConsoleScreens& screens, FurnaceActions& actions,
                 const FurnaceView& furnace, OperatorDialogs& dialogs, Services services,
                 QWidget* parent = nullptr);

    // Every text in the current language, the controls a login enables, and the users list.
    void ReLangWForm();

    void lbProfilesListClick(const std::string& name);
    void btnAddUserClick();
    void btnDeleteUserClick();
    void btnQuitProfileClick();
    void btnUsersUpClick();
    void btnUsersDnClick();
    // The quick [1] and the standard [2] console, night mode [3], the furnace settings [4].
    void Label1Click();
    void Label2Click();
    void Label3Click();
    void Label4Click();
    // The links to the maker's update page and home page.
    void Label9Click();
    void Label10Click();
    // The flag button: the other language.
    void sbRussianEnglishClick();

    QAction* menuItem(const QString& name) const { return m_menuItems.value(name); }

    UserList& usersList() const { return *m_users; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildUsersCard();
    QWidget* buildModesCard();
    QWidget* buildLinks();
    QPushButton* addButton(QWidget* parent, const char* name, void (TFormWelcome::*click)());
    void addModeKey(const QString& key, void (TFormWelcome::*click)(), bool anyone = false);
    // The reduced main menu (WelcomeMenus.cpp): its items forward to the standard console's.
    void buildMenus();
    QMenu* addMenu(QWidget* parentMenu, const char* name);
    QAction* addItem(QMenu* menu, const char* name, const char* consoleItem = nullptr);
    void relabelMenus();
    void enableByLogin(bool loggedIn);
    void openLink(const std::optional<std::string>& address);

    ConsoleModel& m_model;
    ConsoleScreens& m_screens;
    const FurnaceView& m_furnace;
    OperatorDialogs& m_dialogs;
    Shell& m_shell;
    const bool m_autoUpdateOn;
    const bool m_updaterPresent;
    std::function<void(const QString&)> m_consoleMenu;
    EntryDialogText m_entry;
    UserActions m_actions;
    NightModeButton m_night;
    // While the computer waits for the furnace's night-mode commands to go out.
    QTimer m_nightWait;
    QHash<QString, QAction*> m_menuItems;
    QAction* m_russian = nullptr;
    QAction* m_english = nullptr;
    QToolButton* m_sbRussianEnglish = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_lblUsers = nullptr;
    QLabel* m_lblSelectUser = nullptr;
    UserList* m_users = nullptr;
    QPushButton* m_btnUsersUp = nullptr;
    QPushButton* m_btnUsersDn = nullptr;
    QPushButton* m_btnAddUser = nullptr;
    QPushButton* m_btnDeleteUser = nullptr;
    QPushButton* m_btnQuitProfile = nullptr;
    QLabel* m_lblModes = nullptr;
    QLabel* m_lblPreviousUser = nullptr;
    NameLabel* m_previousUser = nullptr;
    QLabel* m_previousEnter = nullptr;
    QLabel* m_lblCurrentUser = nullptr;
    NameLabel* m_currentUser = nullptr;
    QLabel* m_currentEnter = nullptr;
    QPushButton* m_btnQuick = nullptr;
    QPushButton* m_btnStandard = nullptr;
    QPushButton* m_btnNight = nullptr;
    QPushButton* m_btnSettings = nullptr;
    QPushButton* m_btnExit = nullptr;
    // The hint icons, each beside the control it explains.
    QToolButton* m_usersHint = nullptr;
    QToolButton* m_modesHint = nullptr;
    QToolButton* m_quickHint = nullptr;
    QToolButton* m_standardHint = nullptr;
    QToolButton* m_settingsHint = nullptr;
    QToolButton* m_nightHint = nullptr;
    QLabel* m_lblWrngUpdater = nullptr;
    QPushButton* m_linkUpdate = nullptr; // Label9
    QPushButton* m_linkSite = nullptr;   // Label10
};

} // namespace krn
