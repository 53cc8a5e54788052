/*
 * Drives a QSerialPort as the byte-pipe transport. open closes any earlier port, sets 9600 baud, 8
 * data bits, no parity, one stop bit and no flow control, empties both buffers and then reports
 * opened. Received bytes go straight to the listener. Each write restarts a single-shot watchdog,
 * which throws away output still unsent when it fires and counts it. Errors that lose the port
 * close it and report failed and then closed, while other errors leave it open.
 */
#include "platform/ComTransport.h"

namespace krn {

namespace {

// Errors after which the port is gone for good (unplugged, or its other end closed).
bool portLost(QSerialPort::SerialPortError error) {
    switch (error) {
    case QSerialPort::ResourceError:
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::PermissionError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
        return true;
    default:
        return false;
    }
}

} // namespace

ComTransport::ComTransport(QObject* parent)
    : QObject(parent) {
    // Single-shot and restarted by every write, so it fires kWriteWatchdog after the latest write.
    m_timerOvrlap.setSingleShot(true);
    m_timerOvrlap.setInterval(kWriteWatchdog);
    connect(&m_timerOvrlap, &QTimer::timeout, this, &ComTransport::onTimerOvrlap);
    connect(&m_port, &QSerialPort::readyRead, this, &ComTransport::onReadyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &ComTransport::onError);
}

ComTransport::~ComTransport() {
    m_port.close();
}

void ComTransport::open(const std::string& target) {
    // A port already open is closed first, and the listener hears closed for it before the new one
    // opens.
    close();
    m_port.setPortName(QString::fromStdString(target));
    if (!m_port.open(QIODevice::ReadWrite)) {
        fail("cannot open " + target + ": " + m_port.errorString().toStdString());
        return;
    }
    // Errors raised while configuring are reported by open with its own message, not by onError.
    m_configuring = true;
    const bool configured = configure();
    m_configuring = false;
    if (!configured) {
        const std::string reason = m_port.errorString().toStdString();
        m_port.close();
        fail("cannot configure " + target + ": " + reason);
        return;
    }
    // Whatever the controller sent before, and anything left unsent, belongs to no exchange.
    m_port.clear(QSerialPort::AllDirections);
    if (m_listener)
        m_listener->opened();
}

bool ComTransport::configure() {
    const bool lineSet =
        m_port.setBaudRate(QSerialPort::Baud9600) && m_port.setDataBits(QSerialPort::Data8) &&
        m_port.setParity(QSerialPort::NoParity) && m_port.setStopBits(QSerialPort::OneStop) &&
        m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!lineSet)
        return false;
    // A virtual COM port may have no modem lines (a pseudo-terminal has none); the controller
    // does not depend on them, so a refusal here is not an error.
    m_port.setRequestToSend(true);
    m_port.setDataTerminalReady(false);
    // A refused modem-line request would otherwise leave an error set on a port that works.
    m_port.clearError();
    return true;
}

void ComTransport::close() {
    // Stopped even when the port is already closed, so a stale watchdog cannot fire after close.
    m_timerOvrlap.stop();
    // Closing a closed port reports nothing, so repeated closes report closed once.
    if (!m_port.isOpen())
        return;
    m_port.close();
    if (m_listener)
        m_listener->closed();
}

void ComTransport::fail(const std::string& message) {
    if (m_listener)
        m_listener->failed(message);
}

void ComTransport::write(std::span<const std::uint8_t> bytes) {
    if (!m_port.isOpen())
        return;
    m_port.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    m_timerOvrlap.start();
}

void ComTransport::onTimerOvrlap() {
    // Output that was fully sent leaves nothing to cancel.
    if (!m_port.isOpen() || m_port.bytesToWrite() == 0)
        return;
    m_port.clear(QSerialPort::Output);
    ++m_cancelledWrites;
}

void ComTransport::onReadyRead() {
    const QByteArray bytes = m_port.readAll();
    // Empty reads and reads with no listener are dropped.
    if (bytes.isEmpty() || !m_listener)
        return;
    m_listener->bytesReceived({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size())});
}

void ComTransport::onError(QSerialPort::SerialPortError error) {
    // Also ignores errors on a closed port, so a loss is reported once.
    if (m_configuring || !m_port.isOpen() || !portLost(error))
        return;
    const std::string reason = m_port.errorString().toStdString();
    m_timerOvrlap.stop();
    m_port.close();
    if (!m_listener)
        return;
    // failed comes before closed, which close() does not send here because the port was closed
    // directly.
    m_listener->failed("port lost: " + reason);
    m_listener->closed();
}

} // namespace krn
