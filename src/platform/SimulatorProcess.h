#pragma once

#include "core/MessageCatalogue.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <string>

namespace krn {

// The furnace simulator `krn-furnace-sim` run as a separate process in place of a furnace. It
// makes a pseudo-terminal, prints the path of its port on the first line of its output and
// plays the controller there until it is stopped; after its cable was pulled and plugged in
// again it prints the new port's path.
class SimulatorProcess final : public QObject {
    Q_OBJECT

public:
    enum class Error : std::uint8_t { None, NotFound, NotStarted, NoPort };

    static constexpr std::chrono::milliseconds kStartTimeout{5000};

    explicit SimulatorProcess(QObject* parent = nullptr);
    ~SimulatorProcess() override;
    SimulatorProcess(const SimulatorProcess&) = delete;
    SimulatorProcess& operator=(const SimulatorProcess&) = delete;

    // The simulator installed beside the running program.
    static QString besideApplication();

    // Starts the simulator, told to end with this process (--parent-pid), and waits until it
    // names its port. Returns false, with error() set
    // and the process stopped, when it cannot be found, does not start, or names no port in
    // time.
    bool start(const QString& program, const QStringList& arguments = {},
               std::chrono::milliseconds timeout = kStartTimeout);
    // Ends the simulator (asked politely first) and waits for it.
    void stop();
    // Hands the running simulator one trainer command line ("low-vacuum on").
    void command(const QString& line);

    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    QString portPath() const { return m_portPath; }
    Error error() const { return m_error; }
    // The log line for the last error, in the catalogue's language; empty without an error.
    std::string errorText(const MessageCatalogue& catalogue) const;
    // The log line for a simulator that ended by itself.
    static std::string endedText(const MessageCatalogue& catalogue);

signals:
    // The simulator was plugged in again on a new port.
    void portChanged(const QString& path);
    // The simulator ended without being asked to.
    void ended();

private:
    bool fail(Error error);
    bool readPortLine(std::chrono::milliseconds timeout);
    void readLaterLines();
    void onFinished();

    QProcess m_process;
    QString m_program;
    QString m_portPath;
    Error m_error = Error::None;
    bool m_stopping = false;
};

} // namespace krn
