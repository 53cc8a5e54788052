#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QThread;

namespace krn {

// Lists the present serial ports for the port dialog without holding up the windows: asking
// the system can take a while on some machines, so it runs on a worker thread and the list
// comes back as a signal on the lister's own thread, followed by the ports named on the command
// line and the simulator's.
class SerialPortLister final : public QObject {
    Q_OBJECT

public:
    // The system's serial ports by name; called on the worker thread.
    using SystemPorts = std::function<std::vector<std::string>()>;

    // Lists the ports QSerialPortInfo knows.
    explicit SerialPortLister(QObject* parent = nullptr);
    SerialPortLister(SystemPorts systemPorts, QObject* parent = nullptr);
    // Waits for a listing still running.
    ~SerialPortLister() override;
    SerialPortLister(const SerialPortLister&) = delete;
    SerialPortLister& operator=(const SerialPortLister&) = delete;

    // Ports listed after the system's own (--port, the simulator's pseudo-terminal).
    void setExtraPorts(std::vector<std::string> ports) { m_extraPorts = std::move(ports); }

    // Starts a listing; while one runs, its result answers this request too.
    void list();
    bool isListing() const { return m_worker != nullptr; }

signals:
    void listed(const QStringList& ports);

private:
    void workerFinished();

    SystemPorts m_systemPorts;
    std::vector<std::string> m_extraPorts;
    QThread* m_worker = nullptr;
    std::shared_ptr<std::vector<std::string>> m_found;
};

// The names of the serial ports QSerialPortInfo finds.
std::vector<std::string> systemSerialPorts();

} // namespace krn
