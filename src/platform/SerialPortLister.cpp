/*
 * Lists serial ports without blocking the caller's thread. list() runs the port source on a
 * QThread that fills a shared vector. The thread's finished signal is queued back to this thread
 * and calls workerFinished, which joins and deletes the thread, merges in m_extraPorts through
 * portsWith, and emits listed. While m_worker is set, a second list() does nothing and is answered
 * by that pending signal.
 */
#include "platform/SerialPortLister.h"

#include "platform/PlatformLinkAccess.h"

#include <QSerialPortInfo>
#include <QThread>

namespace krn {

std::vector<std::string> systemSerialPorts() {
    std::vector<std::string> names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names.push_back(info.portName().toStdString());
    return names;
}

SerialPortLister::SerialPortLister(QObject* parent)
    : SerialPortLister(systemSerialPorts, parent) {}

SerialPortLister::SerialPortLister(SystemPorts systemPorts, QObject* parent)
    : QObject(parent)
    , m_systemPorts(std::move(systemPorts)) {}

SerialPortLister::~SerialPortLister() {
    if (!m_worker)
        return;
    // Blocks until the port source returns, because a running QThread must not be deleted.
    m_worker->wait();
    delete m_worker;
}

void SerialPortLister::list() {
    if (m_worker)
        return;
    // The worker writes only into its own result; this object is touched on its thread alone.
    auto found = std::make_shared<std::vector<std::string>>();
    m_found = found;
    // Captures copies rather than this, so the worker reads no member of the lister.
    m_worker = QThread::create([found, systemPorts = m_systemPorts] { *found = systemPorts(); });
    connect(m_worker, &QThread::finished, this, &SerialPortLister::workerFinished,
            Qt::QueuedConnection);
    m_worker->start();
}

void SerialPortLister::workerFinished() {
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
    QStringList ports;
    for (const std::string& name : portsWith(std::move(*m_found), m_extraPorts))
        ports.append(QString::fromStdString(name));
    m_found.reset();
    emit listed(ports);
}

} // namespace krn
