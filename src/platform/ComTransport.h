#pragma once

#include "link/wire/Transport.h"

#include <QObject>
#include <QSerialPort>
#include <QTimer>
#include <chrono>

namespace krn {

// The furnace link over a serial port (the controller's virtual COM port): 9600 baud, 8 data
// bits, no parity, one stop bit, no flow control, RTS on and DTR off. Reads are taken as the
// port signals them and handed to the listener at once; nothing here blocks or polls.
//
// A write arms the write watchdog `TimerOvrlap`: if bytes of it are still waiting to go out when
// it fires, they are discarded. Nothing else happens then; the poll cycle notices the missing
// reply. A port that goes away (unplugged) is reported by failed() and closed().
class ComTransport final : public QObject, public Transport {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kWriteWatchdog{500};

    explicit ComTransport(QObject* parent = nullptr);
    ~ComTransport() override;

    // `target`: a port name ("ttyACM0", "COM3") or a path ("/dev/pts/5", a symbolic link).
    void open(const std::string& target) override;
    void close() override;
    bool isOpen() const override { return m_port.isOpen(); }
    LinkKind kind() const override { return LinkKind::Com; }
    void setListener(TransportListener* listener) override { m_listener = listener; }
    void write(std::span<const std::uint8_t> bytes) override;

    // Writes whose bytes the watchdog had to discard.
    unsigned cancelledWrites() const { return m_cancelledWrites; }
    bool watchdogArmed() const { return m_timerOvrlap.isActive(); }

private:
    bool configure();
    void fail(const std::string& message);
    void onReadyRead();
    void onError(QSerialPort::SerialPortError error);
    void onTimerOvrlap();

    QSerialPort m_port;
    QTimer m_timerOvrlap;
    TransportListener* m_listener = nullptr;
    unsigned m_cancelledWrites = 0;
    // Errors of the modem-line calls while configuring are expected on some ports.
    bool m_configuring = false;
};

} // namespace krn
