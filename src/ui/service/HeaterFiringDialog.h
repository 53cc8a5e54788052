#pragma once

#include "ui/service/ServiceWindowParts.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace krn {

// The heater firing's progress: the step's number and name, the chamber's temperature and the
// time since the start, with the help text that says not to interrupt it. Closing it ends the
// firing, after the operator's Yes while it is not done; it closes by itself when the firing
// ended otherwise (a furnace error).
class HeaterFiringDialog : public QDialog {
    Q_OBJECT
public:
    explicit HeaterFiringDialog(const ServiceWindowParts& parts, QWidget* parent = nullptr);

    void refresh();
    void relabel();

protected:
    void reject() override;

private:
    ServiceWindowParts m_parts;
    QLabel* m_caption = nullptr;
    QLabel* m_step = nullptr;
    QLineEdit* m_stepName = nullptr;
    QLabel* m_note = nullptr;
    QLabel* m_help = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace krn
