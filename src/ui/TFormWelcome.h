#pragma once

#include "console/ConsoleModel.h"
#include "console/ConsoleScreens.h"
#include "console/NightModeButton.h"
#include "console/UserActions.h"
#include "core/OperatorDialogs.h"
#include "core/SystemPower.h"
#include "run/FurnaceActions.h"
#include "run/FurnaceView.h"
#include "ui/EntryDialogText.h"

#include <QMainWindow>
#include <QTimer>
#include <functional>

class QAction;
class QLabel;
class QPushButton;
class QToolButton;

namespace krn {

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
    // The quick [1] and the standard [2] console, night mode [3].
    void Label1Click();
    void Label2Click();
    void Label3Click();

    UserList& usersList() const { return *m_users; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildUsersCard();
    QWidget* buildModesCard();
    QPushButton* addButton(QWidget* parent, const char* name, void (TFormWelcome::*click)());
    void addModeKey(const QString& key, void (TFormWelcome::*click)());

    ConsoleModel& m_model;
    ConsoleScreens& m_screens;
    const FurnaceView& m_furnace;
    OperatorDialogs& m_dialogs;
    EntryDialogText m_entry;
    UserActions m_actions;
    NightModeButton m_night;
    // While the computer waits for the furnace's night-mode commands to go out.
    QTimer m_nightWait;
    QAction* m_russian = nullptr;
    QAction* m_english = nullptr;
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
    QLabel* m_previousUser = nullptr;
    QLabel* m_previousEnter = nullptr;
    QLabel* m_lblCurrentUser = nullptr;
    QLabel* m_currentUser = nullptr;
    QLabel* m_currentEnter = nullptr;
    QPushButton* m_btnQuick = nullptr;
    QPushButton* m_btnStandard = nullptr;
    QPushButton* m_btnNight = nullptr;
    QPushButton* m_btnExit = nullptr;
};

} // namespace krn
