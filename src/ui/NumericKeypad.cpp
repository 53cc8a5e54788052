#include "ui/NumericKeypad.h"

#include "ui/OnScreenKeyboard.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace krn {

namespace {

constexpr int kKeypadWidth = 280;
constexpr int kGap = 8;

// Where the keypad goes, in order of preference: beside the stage, then beside the field.
int besideX(const QRect& group, const QRect& field, int width, int hostWidth) {
    const int candidates[] = {group.right() + kGap, group.left() - kGap - width,
                              field.right() + kGap, field.left() - kGap - width};
    for (const int x : candidates) {
        if (x >= kGap && x + width <= hostWidth - kGap)
            return x;
    }
    return std::clamp(field.right() + kGap, kGap, std::max(kGap, hostWidth - width - kGap));
}

} // namespace

NumericKeypad::NumericKeypad(const MessageCatalogue& catalogue, QWidget* parent)
    : QFrame(parent) {
    setObjectName("tkNumPad");
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral(
        // The quick console names its own pad `tkEditNumPad`.
        "QFrame#tkNumPad, QFrame#tkEditNumPad { background: #fbfdff; border: 1px solid #7fa9c8; "
        "border-radius: 12px; }"
        "QPushButton#keyColon { min-height: 48px; padding: 0; font-size: 14pt; }"
        "QLabel#lblKeypadRange { color: #24394b; padding: 2px 4px 6px 4px; }"));
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor(20, 50, 80, 90));
    setGraphicsEffect(shadow);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(5);
    m_range = new QLabel(this);
    m_range->setObjectName("lblKeypadRange");
    m_range->setWordWrap(true);
    layout->addWidget(m_range);
    m_keys = new OnScreenKeyboard(catalogue, this);
    m_keys->setLayoutKind(KeyboardLayout::NumPad);
    layout->addWidget(m_keys);
    m_colon = new QPushButton(QStringLiteral(":"), this);
    m_colon->setObjectName("keyColon");
    m_colon->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_colon);
    connect(m_colon, &QPushButton::clicked, this, [this] {
        if (!m_target)
            return;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Colon, Qt::NoModifier, QStringLiteral(":"));
        QApplication::sendEvent(m_target, &press);
    });
    setFixedWidth(kKeypadWidth);
    hide();
}

void NumericKeypad::showFor(QWidget* field, bool timeField, const QString& range) {
    // It floats over the whole window, so it may come up beside a field near any edge.
    if (QWidget* window = field->window(); parentWidget() != window)
        setParent(window);
    m_target = field;
    m_keys->setTarget(field);
    m_colon->setVisible(timeField);
    m_range->setText(range);
    m_range->setVisible(!range.isEmpty());
    adjustSize();
    placeBeside(*field);
    show();
    raise();
}

QString NumericKeypad::rangeText() const {
    return m_range->text();
}

void NumericKeypad::relabel() {
    m_keys->relabel();
}

// Beside the field's group box, so the whole stage stays readable: right of it when it fits,
// else left of it, else beside the field itself; level with the field, kept inside the window.
void NumericKeypad::placeBeside(const QWidget& field) {
    QWidget* host = parentWidget();
    const QWidget* group = field.parentWidget() ? field.parentWidget() : &field;
    const QRect box(group->mapTo(host, QPoint(0, 0)), group->size());
    const QRect fieldBox(field.mapTo(host, QPoint(0, 0)), field.size());
    const int x = besideX(box, fieldBox, width(), host->width());
    const int y =
        std::clamp(fieldBox.top() - kGap, kGap, std::max(kGap, host->height() - height() - kGap));
    move(x, y);
}

} // namespace krn
