#include "ui/ParameterField.h"

#include "programs/FieldParsing.h"
#include "ui/HintStyle.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

namespace krn {

namespace {

constexpr int kMarkSize = 18;
constexpr int kMarkInset = 4;
// The style's text padding and focus border on both sides, and some air.
constexpr int kTextChrome = 2 * 9 + 2;
constexpr int kTouchHeight = 40;

// The factory mark: a small blue badge with an "i", as the layer list marks changed layers.
QIcon factoryMarkIcon() {
    constexpr int kSize = 32;
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x0b, 0x5f, 0xd0));
    painter.drawEllipse(QRectF(3, 3, kSize - 6, kSize - 6));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(14, 8, 4, 4));
    painter.drawRoundedRect(QRectF(14, 14, 4, 11), 1.5, 1.5);
    return QIcon(pixmap);
}

bool isControlText(const QString& text) {
    return text.isEmpty() || !text.at(0).isPrint();
}

} // namespace

ParameterField::ParameterField(std::size_t parameter, bool pressing, QWidget* parent)
    : QLineEdit(parent)
    , m_parameter(parameter)
    , m_pressing(pressing) {
    const int number = static_cast<int>(parameter) + (pressing ? 21 : 1);
    setObjectName(QStringLiteral("Edit%1").arg(number));
    setMaxLength(static_cast<int>(kParamFieldMaxLength));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The left button: its image and hint tell that the value differs from the factory
    // setting; a tap shows the hint where a finger cannot hover.
    m_factoryMark = new QToolButton(this);
    m_factoryMark->setObjectName(objectName() + "FactoryMark");
    m_factoryMark->setIcon(factoryMarkIcon());
    m_factoryMark->setIconSize(QSize(kMarkSize - 4, kMarkSize - 4));
    m_factoryMark->setFocusPolicy(Qt::NoFocus);
    m_factoryMark->setCursor(Qt::ArrowCursor);
    m_factoryMark->setStyleSheet(
        QStringLiteral("QToolButton { min-width: 0; min-height: 0; padding: 0; border: none; "
                       "background: transparent; }"));
    connect(m_factoryMark, &QToolButton::clicked, this, [this] { showHintOf(*m_factoryMark); });
    m_factoryMark->hide();
}

bool ParameterField::acceptsTime() const {
    return !m_pressing && (m_parameter == kFiringHoldParam || m_parameter == kVacuumOffParam);
}

void ParameterField::setFactoryMark(const QString& hint) {
    m_factoryMark->setToolTip(hint);
    m_factoryMark->setStatusTip(hint);
    m_factoryMark->setHidden(hint.isEmpty());
    setTextMargins(hint.isEmpty() ? 0 : kMarkSize, 0, 0, 0);
}

QString ParameterField::factoryMark() const {
    return m_factoryMark->isHidden() ? QString() : m_factoryMark->toolTip();
}

void ParameterField::setOutOfRange(bool outOfRange) {
    if (this->outOfRange() == outOfRange)
        return;
    setProperty("outOfRange", outOfRange);
    style()->unpolish(this);
    style()->polish(this);
}

bool ParameterField::outOfRange() const {
    return property("outOfRange").toBool();
}

// Five digits stay whole beside the factory mark; the field is a touch target.
QSize ParameterField::sizeHint() const {
    const int digits = fontMetrics().horizontalAdvance(QStringLiteral("00000"));
    return {digits + kMarkInset + kMarkSize + kTextChrome,
            std::max(kTouchHeight, QLineEdit::sizeHint().height())};
}

QSize ParameterField::minimumSizeHint() const {
    return sizeHint();
}

void ParameterField::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    m_factoryMark->setGeometry(kMarkInset, (height() - kMarkSize) / 2, kMarkSize, kMarkSize);
}

// Keys without a character (moves, Delete, shortcuts) keep their usual meaning; typed
// characters go through the editor's key filter.
void ParameterField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        emit escapePressed();
        return;
    }
    const QString text = event->text();
    if (isControlText(text) ||
        event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const char32_t key = text.toUcs4().front();
    // The filter looks at the text the key will be typed into: a selection is replaced.
    QString remaining = this->text();
    if (hasSelectedText())
        remaining.remove(selectionStart(), selectedText().size());
    const std::string current = remaining.toStdString();
    const KeyAction action =
        m_pressing ? filterPressingKey(key) : filterFiringKey(key, m_parameter, current);
    switch (action) {
    case KeyAction::Accept:
        QLineEdit::keyPressEvent(event);
        return;
    case KeyAction::TypeColon: {
        QKeyEvent colon(QEvent::KeyPress, Qt::Key_Colon, Qt::NoModifier, QStringLiteral(":"));
        QLineEdit::keyPressEvent(&colon);
        return;
    }
    case KeyAction::RunExitTest:
        emit enterPressed();
        return;
    case KeyAction::Drop:
        return;
    }
}

void ParameterField::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    emit touched();
}

void ParameterField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        emit left();
}

} // namespace krn
