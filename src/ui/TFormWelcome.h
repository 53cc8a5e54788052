#pragma once

#include "console/ConsoleModel.h"
#include "console/ConsoleScreens.h"
#include "console/ConsoleStartup.h"
#include "core/OperatorDialogs.h"
#include "run/FurnaceView.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QPushButton;

namespace krn {

// The application's main window: the operator starts here and closing it ends the program.
class TFormWelcome : public QMainWindow {
    Q_OBJECT
public:
    // Creates the users folder and takes the last language; throws FolderCreationError when the
    // users folder cannot be created.
    TFormWelcome(ConsoleModel& model, ConsoleScreens& screens, const FurnaceView& furnace,
                 OperatorDialogs& dialogs, QWidget* parent = nullptr);

    void ReLangWForm();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildCard();

    ConsoleModel& m_model;
    ConsoleScreens& m_screens;
    const FurnaceView& m_furnace;
    OperatorDialogs& m_dialogs;
    QAction* m_russian = nullptr;
    QAction* m_english = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_lblModes = nullptr;
    QLabel* m_lblPreviousUser = nullptr;
    QLabel* m_previousUser = nullptr;
    QLabel* m_previousEnter = nullptr;
    QPushButton* m_btnStandard = nullptr;
    QPushButton* m_btnExit = nullptr;
};

} // namespace krn
