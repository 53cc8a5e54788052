#pragma once

#include "core/MessageCatalogue.h"

#include <QFrame>

class QPushButton;

namespace krn {

class OnScreenKeyboard;

// The numeric keypad `tkNumPad` of the parameter fields: the on-screen keyboard's NumPad layout
// in a card that floats over the console beside the field it types into, with a ':' key for the
// fields that take "m:ss". Its keys never take the focus from the field.
class NumericKeypad : public QFrame {
    Q_OBJECT
public:
    explicit NumericKeypad(const MessageCatalogue& catalogue, QWidget* parent = nullptr);

    // Types into the field and comes up beside it (beside its group box when there is room),
    // inside the window.
    void showFor(QWidget* field, bool timeField);
    QWidget* target() const { return m_target; }
    void relabel();

private:
    void placeBeside(const QWidget& field);

    OnScreenKeyboard* m_keys = nullptr;
    QPushButton* m_colon = nullptr;
    QWidget* m_target = nullptr;
};

} // namespace krn
