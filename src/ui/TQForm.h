#pragma once

#include "console/ConsoleModel.h"
#include "core/OperatorDialogs.h"
#include "run/Furnace.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QPushButton;

namespace krn {

// The quick (touch) console. It owns no data: it is a second view of the standard console's
// model and calls the standard console's handlers. Hidden until the operator picks quick mode.
class TQForm : public QMainWindow {
    Q_OBJECT
public:
    TQForm(ConsoleModel& model, const Furnace& furnace, OperatorDialogs& dialogs,
           QWidget* parent = nullptr);

    // Ticks the language item of the current language (the standard console does this on show).
    void tickLanguage(Language language);
    void ReLanguage();

signals:
    void standardModeRequested();
    void languageRequested(Language language);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ConsoleModel& m_model;
    const Furnace& m_furnace;
    OperatorDialogs& m_dialogs;
    QAction* m_russian = nullptr;
    QAction* m_english = nullptr;
    QLabel* m_title = nullptr;
    QPushButton* m_standard = nullptr;
};

} // namespace krn
