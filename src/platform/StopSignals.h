#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace krn {

// SIGTERM, SIGINT and SIGHUP end the console through its ordinary shutdown instead of killing
// it mid-way. The handler only writes the signal to a socket pair; the event loop sees the byte
// and calls `stop` on the main thread, where anything may be done. One instance at a time; the
// destructor restores the handling it found. POSIX only: elsewhere it does nothing.
class StopSignals final : public QObject {
    Q_OBJECT

public:
    explicit StopSignals(std::function<void()> stop, QObject* parent = nullptr);
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    void onSignalled();

    std::function<void()> m_stop;
    int m_readEnd = -1;
    int m_writeEnd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace krn
