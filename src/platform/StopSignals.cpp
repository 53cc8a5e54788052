#include "platform/StopSignals.h"

#include <QSocketNotifier>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace krn {

#ifdef Q_OS_UNIX

namespace {

constexpr std::array<int, 3> kStopSignals{SIGTERM, SIGINT, SIGHUP};

// The handler may touch nothing but this descriptor and write(), which is async-signal-safe.
std::atomic<int> signalWriteEnd{-1};
std::array<struct sigaction, kStopSignals.size()> previousActions{};

extern "C" void onStopSignal(int signal) {
    const int savedErrno = errno;
    const char byte = static_cast<char>(signal);
    // A full socket already holds a stop that has not been handled; nothing is lost.
    [[maybe_unused]] const ssize_t written = ::write(signalWriteEnd.load(), &byte, 1);
    errno = savedErrno;
}

} // namespace

StopSignals::StopSignals(std::function<void()> stop, QObject* parent)
    : QObject(parent)
    , m_stop(std::move(stop)) {
    int ends[2];
    // Close-on-exec: the simulator and other children must not hold the pair open.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    m_readEnd = ends[0];
    m_writeEnd = ends[1];
    ::fcntl(m_writeEnd, F_SETFL, ::fcntl(m_writeEnd, F_GETFL) | O_NONBLOCK);
    signalWriteEnd.store(m_writeEnd);
    m_notifier = std::make_unique<QSocketNotifier>(m_readEnd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &StopSignals::onSignalled);

    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART; // the rest of the program never sees an interrupted call
    for (std::size_t i = 0; i < kStopSignals.size(); ++i)
        ::sigaction(kStopSignals[i], &action, &previousActions[i]);
}

StopSignals::~StopSignals() {
    if (m_readEnd < 0)
        return;
    for (std::size_t i = 0; i < kStopSignals.size(); ++i)
        ::sigaction(kStopSignals[i], &previousActions[i], nullptr);
    signalWriteEnd.store(-1);
    m_notifier.reset();
    ::close(m_readEnd);
    ::close(m_writeEnd);
}

void StopSignals::onSignalled() {
    char bytes[16];
    [[maybe_unused]] const ssize_t read = ::read(m_readEnd, bytes, sizeof bytes);
    if (m_stop)
        m_stop();
}

#else

StopSignals::StopSignals(std::function<void()> stop, QObject* parent)
    : QObject(parent)
    , m_stop(std::move(stop)) {}

StopSignals::~StopSignals() = default;

void StopSignals::onSignalled() {}

#endif

} // namespace krn
