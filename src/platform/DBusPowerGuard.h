#pragma once

#include "core/MessageCatalogue.h"
#include "core/PowerGuard.h"

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QObject>
#include <chrono>
#include <functional>
#include <optional>

class QDBusPendingCallWatcher;

namespace krn {

// Keeps the screen and the machine awake on a Linux desktop through the session's screen saver
// service (org.freedesktop.ScreenSaver Inhibit / UnInhibit). It inhibits while the furnace link
// is open: the poll cycle's ticks ask for it, the first tick without a link and release() (the
// console ends) give the inhibition back. Without a session bus or without the service it does
// nothing and says nothing; a refused request is tried again only after a minute. Calls never wait
// for the bus.
class DBusPowerGuard final : public QObject, public PowerGuard {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds kRetryAfter{60};

    // `linked` tells whether the furnace link is open now.
    DBusPowerGuard(const MessageCatalogue& catalogue, std::function<bool()> linked,
                   QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    // Gives a held inhibition back.
    ~DBusPowerGuard() override;
    DBusPowerGuard(const DBusPowerGuard&) = delete;
    DBusPowerGuard& operator=(const DBusPowerGuard&) = delete;

    void keepAwake() override;
    void release() override;
    bool isInhibiting() const { return m_cookie.has_value(); }

private:
    void inhibitAnswered(QDBusPendingCallWatcher* watcher);
    void uninhibit();

    const MessageCatalogue& m_catalogue;
    std::function<bool()> m_linked;
    QDBusConnection m_bus;
    std::optional<quint32> m_cookie;
    bool m_asking = false;
    bool m_wanted = false;
    QElapsedTimer m_sinceRefusal;
};

} // namespace krn
