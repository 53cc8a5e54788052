#include "platform/LogindPower.h"

#ifdef KRN_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusInterface>
#include <QDBusMessage>
#endif

namespace krn {

namespace {

#ifdef KRN_HAVE_DBUS
class LogindPower final : public SystemPower {
public:
    Answer powerOff() override {
        QDBusInterface manager(
            QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QDBusConnection::systemBus());
        if (!manager.isValid())
            return {false, manager.lastError().message().toStdString()};
        // Not interactive: the console cannot answer a password prompt of polkit's.
        const QDBusMessage reply = manager.call(QStringLiteral("PowerOff"), false);
        if (reply.type() == QDBusMessage::ErrorMessage)
            return {false, reply.errorMessage().toStdString()};
        return {true, {}};
    }
};
#else
class NoSystemPower final : public SystemPower {
public:
    Answer powerOff() override {
        return {false, "this system offers the console no way to switch it off"};
    }
};
#endif

} // namespace

std::unique_ptr<SystemPower> makeSystemPower() {
#ifdef KRN_HAVE_DBUS
    return std::make_unique<LogindPower>();
#else
    return std::make_unique<NoSystemPower>();
#endif
}

} // namespace krn
