#pragma once

#include "console/ConsoleModel.h"
#include "console/ConsoleScreens.h"
#include "core/OperatorDialogs.h"
#include "run/FurnaceView.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QPushButton;

namespace krn {

// The quick (touch) console. It owns no data: it is a second view of the console's model and
// asks the model's screens for the standard console and another language. Hidden until the
// operator picks quick mode.
class TQForm : public QMainWindow {
    Q_OBJECT
public:
    TQForm(ConsoleModel& model, ConsoleScreens& screens, const FurnaceView& furnace,
           OperatorDialogs& dialogs, QWidget* parent = nullptr);

    // Ticks the language item of the current language (after every language choice).
    void tickLanguage(Language language);
    // Every text in the current language, and its item ticked.
    void applyLanguage();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ConsoleModel& m_model;
    ConsoleScreens& m_screens;
    const FurnaceView& m_furnace;
    OperatorDialogs& m_dialogs;
    QAction* m_russian = nullptr;
    QAction* m_english = nullptr;
    QLabel* m_title = nullptr;
    QPushButton* m_standard = nullptr;
};

} // namespace krn
