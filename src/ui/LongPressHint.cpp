#include "ui/LongPressHint.h"

#include "ui/HintStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace krn {

namespace {

// The control itself, or the nearest one around it in the same window, that has a hint.
QWidget* hintedControl(QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (!widget->toolTip().isEmpty())
            return widget;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

} // namespace

LongPressHint::LongPressHint(std::function<bool(const QWidget* window)> watched, QObject* parent)
    : QObject(parent)
    , m_watched(std::move(watched)) {
    m_hold.setSingleShot(true);
    m_hold.setInterval(kHoldMs);
    connect(&m_hold, &QTimer::timeout, this, &LongPressHint::held);
    QCoreApplication::instance()->installEventFilter(this);
}

LongPressHint::~LongPressHint() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool LongPressHint::eventFilter(QObject* watchedObject, QEvent* event) {
    if (!watchedObject->isWidgetType())
        return false;
    auto& widget = static_cast<QWidget&>(*watchedObject);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        if (mouse.button() == Qt::LeftButton && m_watched(widget.window()))
            pressed(widget, mouse.globalPosition().toPoint());
        return false;
    }
    case QEvent::MouseMove: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        if (m_hold.isActive() &&
            (mouse.globalPosition().toPoint() - m_pressedAt).manhattanLength() >
                QApplication::startDragDistance())
            m_hold.stop();
        return false;
    }
    case QEvent::MouseButtonRelease:
        return released(widget);
    default:
        return false;
    }
}

// A press travels up from the control under the finger while controls ignore it: the first
// one starts the hold.
void LongPressHint::pressed(QWidget& widget, QPoint globalPos) {
    if (m_hold.isActive() && m_pressedAt == globalPos)
        return;
    m_pressed = &widget;
    m_pressedAt = globalPos;
    m_hintShown = false;
    m_hold.start();
}

void LongPressHint::held() {
    if (QWidget* control = hintedControl(m_pressed)) {
        showHintOf(*control);
        m_hintShown = true;
    }
}

// The release after a shown hint reaches a button off its face, so that it comes up without
// a click.
bool LongPressHint::released(QWidget& widget) {
    m_hold.stop();
    if (!m_hintShown || m_pressed == nullptr ||
        (&widget != m_pressed && !widget.isAncestorOf(m_pressed)))
        return false;
    m_hintShown = false;
    auto* button = qobject_cast<QAbstractButton*>(&widget);
    if (button == nullptr)
        return false;
    const QPointF outside(-1, -1);
    QMouseEvent away(QEvent::MouseButtonRelease, outside, button->mapToGlobal(outside),
                     Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    m_pressed = nullptr;
    QApplication::sendEvent(button, &away);
    return true;
}

} // namespace krn
