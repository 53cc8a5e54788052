/*
 * Reports operator input on chosen windows by filtering every event the application delivers. A
 * mouse press, move, wheel, key press or touch start whose widget's top-level window the `watched`
 * predicate accepts calls `active`, and the event always goes on unchanged.
 */
#include "ui/ActivityWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace krn {

namespace {

bool isOperatorInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
        return true;
    default:
        return false;
    }
}

} // namespace

ActivityWatch::ActivityWatch(std::function<bool(const QWidget* window)> watched,
                             std::function<void()> active, QObject* parent)
    : QObject(parent)
    , m_watched(std::move(watched))
    , m_active(std::move(active)) {
    // Installed on the application object, so it sees events before their target widgets do. A
    // QCoreApplication must already exist when this is constructed.
    QCoreApplication::instance()->installEventFilter(this);
}

ActivityWatch::~ActivityWatch() {
    // The application may already be gone when this watch is destroyed late, so the filter is
    // removed only while an application still exists.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool ActivityWatch::eventFilter(QObject* watchedObject, QEvent* event) {
    if (isOperatorInput(event->type()) && watchedObject->isWidgetType() &&
        m_watched(static_cast<const QWidget*>(watchedObject)->window()))
        m_active();
    // The base result lets every event reach its target; the watch only observes and never
    // consumes input.
    return QObject::eventFilter(watchedObject, event);
}

} // namespace krn
