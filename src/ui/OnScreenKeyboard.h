#pragma once

#include "console/EntryModes.h"
#include "core/MessageCatalogue.h"

#include <QWidget>

class QGridLayout;
class QPushButton;

namespace krn {

// A touch keyboard that types into a target widget by sending it the key events a hardware
// keyboard would, so the target's own key handling (filters, Enter, Esc) applies unchanged.
// "Standard" has a Russian and an English letter set; "NumPad" has digits only. Its keys never
// take the focus away from the target.
class OnScreenKeyboard : public QWidget {
    Q_OBJECT
public:
    enum class Letters { Russian, English };

    explicit OnScreenKeyboard(const MessageCatalogue& catalogue, QWidget* parent = nullptr);

    void setTarget(QWidget* target);
    void setLayoutKind(KeyboardLayout layout);
    KeyboardLayout layoutKind() const { return m_layout; }
    void setLetters(Letters letters);
    Letters letters() const { return m_letters; }
    void switchLetters();
    // Shows the function keys' legends again (after a language change).
    void relabel();

private:
    struct Key;
    void rebuild();
    void addRow(const std::vector<Key>& keys, int row);
    void addKey(const Key& key, int row, int column, int rowSpan, int columnSpan);
    void buildStandard();
    void buildNumPad();
    void press(const Key& key);
    void sendKey(int key, const QString& text);

    const MessageCatalogue& m_catalogue;
    QGridLayout* m_grid = nullptr;
    QWidget* m_target = nullptr;
    KeyboardLayout m_layout = KeyboardLayout::Standard;
    Letters m_letters = Letters::Russian;
    bool m_shifted = false;
};

} // namespace krn
