#include "platform/QtTimer.h"

namespace krn {

QtTimer::QtTimer(Kind kind, std::function<void()> handler, QObject* parent)
    : QObject(parent)
    , m_handler(std::move(handler)) {
    m_timer.setSingleShot(kind == Kind::SingleShot);
    // Millisecond periods: the poll cycle's 800 ms must not drift to a coarse timer's 5 %.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_handler)
            m_handler();
    });
}

void QtTimer::start(std::chrono::milliseconds interval) {
    m_timer.start(interval);
}

} // namespace krn
