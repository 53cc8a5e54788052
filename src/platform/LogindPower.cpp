/*
 * Provides the platform's SystemPower, chosen at compile time: a call to logind's PowerOff where
 * D-Bus is available, the shutdown command on Windows, and a refusal everywhere else. Each
 * powerOff answers synchronously with either success or a failure text taken from the bus, the
 * process or a fixed message.
 */
#include "platform/LogindPower.h"

#ifdef KRN_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusInterface>
#include <QDBusMessage>
#elif defined(_WIN32)
#include <QProcess>
#include <windows.h>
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
        // The interface is invalid when the system bus or logind cannot be reached, and the bus's
        // error text is then returned.
        if (!manager.isValid())
            return {false, manager.lastError().message().toStdString()};
        // Not interactive: the console cannot answer a password prompt of polkit's.
        const QDBusMessage reply = manager.call(QStringLiteral("PowerOff"), false);
        // Only an error reply counts as a refusal; any other reply counts as success.
        if (reply.type() == QDBusMessage::ErrorMessage)
            return {false, reply.errorMessage().toStdString()};
        return {true, {}};
    }
};
#elif defined(_WIN32)
// The system's own shutdown command, run without a console window.
class WindowsShutdown final : public SystemPower {
public:
    Answer powerOff() override {
        QProcess shutdown;
        // CREATE_NO_WINDOW stops the command from opening a console window of its own.
        shutdown.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* arguments) {
            arguments->flags |= CREATE_NO_WINDOW;
        });
        shutdown.start(QStringLiteral("shutdown"),
                       {QStringLiteral("-s"), QStringLiteral("-t"), QStringLiteral("0")});
        // Waits up to kAnswerMs for the command to finish. If it fails to start or times out, Qt's
        // process error text is returned.
        if (!shutdown.waitForFinished(kAnswerMs))
            return {false, shutdown.errorString().toStdString()};
        // A crash or a nonzero exit code returns the command's standard error, decoded in the
        // local 8-bit encoding and trimmed.
        if (shutdown.exitStatus() != QProcess::NormalExit || shutdown.exitCode() != 0)
            return {
                false,
                QString::fromLocal8Bit(shutdown.readAllStandardError()).trimmed().toStdString()};
        return {true, {}};
    }

private:
    static constexpr int kAnswerMs = 10000;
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
#elif defined(_WIN32)
    return std::make_unique<WindowsShutdown>();
#else
    return std::make_unique<NoSystemPower>();
#endif
}

} // namespace krn
