#pragma once

#include "core/Timer.h"

#include <QObject>
#include <QTimer>
#include <functional>

namespace krn {

// A logic timer on a QTimer of the thread that owns it: repeating (the poll timer) or single
// shot (the waits of the furnace search and of an arrived device). The handler runs on that
// thread when the timer fires.
class QtTimer final : public QObject, public Timer {
    Q_OBJECT
public:
    enum class Kind : std::uint8_t { Repeating, SingleShot };

    QtTimer(Kind kind, std::function<void()> handler, QObject* parent = nullptr);

    void start(std::chrono::milliseconds interval) override;
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_handler;
};

} // namespace krn
