/*
 * Builds the keyboard as a grid of focusless push buttons from a table of keys, and turns each tap
 * into a key press and release sent to the target. A change of layout, letter set, shift state or
 * language deletes every button and builds the grid again, so the legends and the letter case
 * follow the current state. Shift and a shifted letter schedule that rebuild instead of running it
 * at once, because it would delete the button whose click is still running.
 */
#include "ui/OnScreenKeyboard.h"

#include "core/texts/EntryDialogTexts.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <vector>

namespace krn {

namespace et = texts::entry;

// Widths are counted in quarter keys, so wide keys fill every row to the same length.
struct OnScreenKeyboard::Key {
    enum class Role { Character, Backspace, Enter, Escape, Shift, Space };
    Role role = Role::Character;
    QString character;
    // The default of 4 quarters is one ordinary key width; Backspace at 6 is one and a half keys.
    int quarters = 4;
};

namespace {

// These are the minimums for a four-quarter key; wider keys scale the width by their quarters.
constexpr int kMinimumKeyWidth = 46;
constexpr int kMinimumKeyHeight = 50;

} // namespace

OnScreenKeyboard::OnScreenKeyboard(const MessageCatalogue& catalogue, QWidget* parent)
    : QWidget(parent)
    , m_catalogue(catalogue) {
    setObjectName("EditTouchKeyboard");
    setFocusPolicy(Qt::NoFocus);
    rebuild();
}

void OnScreenKeyboard::setTarget(QWidget* target) {
    m_target = target;
}

void OnScreenKeyboard::setLayoutKind(KeyboardLayout layout) {
    // Setting the same layout again is ignored, so nothing is rebuilt.
    if (m_layout == layout)
        return;
    m_layout = layout;
    rebuild();
}

void OnScreenKeyboard::setLetters(Letters letters) {
    if (m_letters == letters)
        return;
    m_letters = letters;
    rebuild();
}

void OnScreenKeyboard::switchLetters() {
    setLetters(m_letters == Letters::Russian ? Letters::English : Letters::Russian);
}

void OnScreenKeyboard::relabel() {
    rebuild();
}

void OnScreenKeyboard::rebuild() {
    // The old grid is deleted first so that a new layout can be set on the widget. The buttons are
    // deleted separately, since deleting a layout does not delete its widgets.
    delete m_grid;
    for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        delete button;
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(5);
    if (m_layout == KeyboardLayout::NumPad)
        buildNumPad();
    else
        buildStandard();
}

void OnScreenKeyboard::buildStandard() {
    using Role = Key::Role;
    const bool english = m_letters == Letters::English;
    const auto characters = [this](const QString& text) {
        std::vector<Key> keys;
        // Each character becomes a one-key-wide key, upper-cased while shift is on.
        for (const QChar c : text)
            keys.push_back({Role::Character, m_shifted ? QString(c).toUpper() : QString(c), 4});
        return keys;
    };
    const auto join = [](std::vector<Key> a, const std::vector<Key>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Every row adds up to 54 quarters, so the stretched columns line up: here 12 characters of 4
    // plus Backspace of 6, in the next row Escape of 6 plus 12 of 4, then 11 of 4 plus Enter of
    // 10.
    addRow(join(characters("1234567890-+"), {{Role::Backspace, {}, 6}}), 0);
    addRow(join({{Role::Escape, {}, 6}}, characters(english ? QStringLiteral("qwertyuiop#%")
                                                            : QStringLiteral("йцукенгшщзхъ"))),
           1);
    addRow(join(characters(english ? QStringLiteral("asdfghjkl&'") : QStringLiteral("фывапролджэ")),
                {{Role::Enter, {}, 10}}),
           2);
    // Shift appears at both ends of this row (8 + 40 + 6 = 54); both buttons toggle the same
    // state.
    addRow(join(join({{Role::Shift, {}, 8}}, characters(english ? QStringLiteral("zxcvbnm,_!")
                                                                : QStringLiteral("ячсмитьбю,"))),
                {{Role::Shift, {}, 6}}),
           3);
    // The parentheses and Space are built directly rather than through the character list, so
    // shift does not change them; 8 + 38 + 8 = 54.
    addRow({{Role::Character, "(", 8}, {Role::Space, " ", 38}, {Role::Character, ")", 8}}, 4);
}

void OnScreenKeyboard::buildNumPad() {
    using Role = Key::Role;
    // The digits run in rows of three from the top, as on a hardware numpad: index 4 ('5') lands
    // in row 4 / 3 = 1, column 4 % 3 = 1.
    const QString digits = QStringLiteral("789456123");
    for (int i = 0; i < digits.size(); ++i)
        addKey({Role::Character, QString(digits[i]), 4}, i / 3, i % 3, 1, 1);
    addKey({Role::Backspace, {}, 4}, 0, 3, 1, 1);
    addKey({Role::Escape, {}, 4}, 1, 3, 1, 1);
    // Enter spans rows 2 and 3 of the fourth column, and 0 spans the first three columns of row 3,
    // so the pad fills a 4-by-4 grid.
    addKey({Role::Enter, {}, 4}, 2, 3, 2, 1);
    addKey({Role::Character, "0", 4}, 3, 0, 1, 3);
}

void OnScreenKeyboard::addRow(const std::vector<Key>& keys, int row) {
    int column = 0;
    for (const Key& key : keys) {
        // Each key takes as many grid columns as it has quarters, so one column is one quarter
        // key.
        addKey(key, row, column, 1, key.quarters);
        column += key.quarters;
    }
}

void OnScreenKeyboard::addKey(const Key& key, int row, int column, int rowSpan, int columnSpan) {
    using Role = Key::Role;
    auto* button = new QPushButton(this);
    button->setFocusPolicy(Qt::NoFocus);
    // Holding a character or Backspace repeats it; Space, Shift, Enter and Escape fire once.
    button->setAutoRepeat(key.role == Role::Backspace || key.role == Role::Character);
    // A key of 6 quarters needs at least 46 * 6 / 4 = 69 pixels.
    button->setMinimumSize(kMinimumKeyWidth * key.quarters / 4, kMinimumKeyHeight);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setProperty("functionKey", key.role != Role::Character && key.role != Role::Space);
    switch (key.role) {
    case Role::Character:
        // A lone '&' would be taken for a mnemonic marker and vanish.
        button->setText(QString(key.character).replace('&', QStringLiteral("&&")));
        // The object name uses the raw character, without the doubled ampersand of the legend.
        button->setObjectName("key_" + key.character);
        break;
    case Role::Backspace:
        button->setText(qtext(m_catalogue, et::kBackspaceKey));
        button->setObjectName("keyBackspace");
        break;
    case Role::Enter:
        button->setText(qtext(m_catalogue, et::kEnterKey));
        button->setObjectName("keyEnter");
        break;
    case Role::Escape:
        button->setText(qtext(m_catalogue, et::kEscapeKey));
        button->setObjectName("keyEscape");
        break;
    case Role::Shift:
        button->setText(qtext(m_catalogue, et::kShiftKey));
        button->setObjectName("keyShift");
        // Shift is checkable and is created checked while shift is on; the rebuild after each
        // toggle recreates it with the new state.
        button->setCheckable(true);
        button->setChecked(m_shifted);
        break;
    case Role::Space:
        button->setObjectName("keySpace");
        break;
    }
    // The lambda holds its own copy of the key, so it does not depend on the key table built
    // above.
    connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
    m_grid->addWidget(button, row, column, rowSpan, columnSpan);
    // Every spanned column gets the same stretch, so the width is shared out per quarter.
    for (int c = column; c < column + columnSpan; ++c)
        m_grid->setColumnStretch(c, 1);
}

void OnScreenKeyboard::press(const Key& key) {
    using Role = Key::Role;
    switch (key.role) {
    case Role::Character:
    case Role::Space:
        // Characters and Space are sent as text with no key code.
        sendKey(Qt::Key_unknown, key.character);
        // Shift lasts for one letter only: a shifted letter clears it, while digits and signs
        // leave it on.
        if (m_shifted && key.role == Role::Character && key.character.at(0).isLetter()) {
            m_shifted = false;
            // Rebuilding deletes the pressed button, so it waits until its click has returned.
            QMetaObject::invokeMethod(this, &OnScreenKeyboard::rebuild, Qt::QueuedConnection);
        }
        return;
    case Role::Backspace:
        return sendKey(Qt::Key_Backspace, {});
    case Role::Enter:
        return sendKey(Qt::Key_Return, {});
    case Role::Escape:
        return sendKey(Qt::Key_Escape, {});
    case Role::Shift:
        m_shifted = !m_shifted;
        // Toggling rebuilds so that the letters show their new case; the rebuild is queued for the
        // same reason as above.
        QMetaObject::invokeMethod(this, &OnScreenKeyboard::rebuild, Qt::QueuedConnection);
        return;
    }
}

void OnScreenKeyboard::sendKey(int key, const QString& text) {
    // Without a target, taps do nothing.
    if (!m_target)
        return;
    // A press and then a matching release are sent synchronously, in the order a hardware key
    // delivers them.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(m_target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(m_target, &release);
}

} // namespace krn
