#pragma once

#include "core/MessageCatalogue.h"

#include <QFrame>

class QLabel;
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
    // inside the window, with the field's description and range above the keys.
    void showFor(QWidget* field, bool timeField, const QString& range);
    QWidget* target() const { return m_target; }
    QString rangeText() const;
    void relabel();

private:
    void placeBeside(const QWidget& field);

    QLabel* m_range = nullptr;
    OnScreenKeyboard* m_keys = nullptr;
    QPushButton* m_colon = nullptr;
    QWidget* m_target = nullptr;
};

} // namespace krn
