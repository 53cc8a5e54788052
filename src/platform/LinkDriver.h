#pragma once

#include "core/Clock.h"
#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "link/wire/FurnaceLink.h"
#include "link/wire/LinkPump.h"
#include "link/wire/Request.h"
#include "link/wire/RequestNotifier.h"
#include "link/wire/Transport.h"
#include "platform/QtTimer.h"
#include "platform/TransportSelector.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

namespace krn {

// The Qt side of one furnace link: the link's pump (LinkPump) with its hold wait on a QTimer,
// its news as signals and its names as QStrings, over one transport or whichever of the serial
// port and the HID device is opened.
class LinkDriver final : public QObject, public RequestNotifier, private LinkPumpListener {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption NOTIFY captionChanged)

public:
    // Whether closing writes the " closed." line.
    using CloseLog = LinkPump::CloseLog;

    // A link over one transport.
    LinkDriver(FurnaceLink& link, Transport& transport, MessageLog& log,
               const MessageCatalogue& catalogue, const Clock& clock, QObject* parent = nullptr);
    // A link over the serial port or the HID device, whichever is opened.
    LinkDriver(FurnaceLink& link, TransportSelector& transports, MessageLog& log,
               const MessageCatalogue& catalogue, const Clock& clock, QObject* parent = nullptr);
    ~LinkDriver() override;
    LinkDriver(const LinkDriver&) = delete;
    LinkDriver& operator=(const LinkDriver&) = delete;

    // Opens the controller's port by name ("COM3", "ttyACM0") or path ("/dev/pts/5"), see
    // LinkPump::open().
    bool openPort(const QString& port);
    // Opens a HID device by its path the same way; the log names it "USB", a failure is not
    // logged and the caption stays.
    bool openHidDevice(const QString& path);
    void closeLink(CloseLog log = CloseLog::Logged) { m_pump.close(log); }

    bool isOpen() const { return m_pump.isOpen(); }
    // The port name or device path last opened.
    QString portName() const { return QString::fromStdString(m_pump.portName()); }
    QString caption() const { return QString::fromStdString(m_pump.caption()); }
    // The transport's last failure, for diagnostics (not an operator text).
    const std::string& lastError() const { return m_pump.lastError(); }

    // Raises a request and sends it at once if nothing is in flight.
    void raise(Request request) { m_pump.raise(request); }
    void raise(Request request, std::uint8_t argument) { m_pump.raise(request, argument); }
    // For code that changed the link directly (requests raised on it, a wait given up).
    void requestRaised() override { m_pump.requestRaised(); }

    // Which program runs, for decoding replies; none when not given.
    void setRunKindSource(std::function<RunKind()> source) {
        m_pump.setRunKindSource(std::move(source));
    }

    FurnaceLink& link() { return m_pump.link(); }

signals:
    // After every reply handled and every opening or closing: the views refresh.
    void statusChanged();
    void captionChanged(const QString& caption);
    void linkOpened();
    void linkClosed();

private:
    // LinkPumpListener: passed on as signals.
    void linkStatusChanged() override { emit statusChanged(); }
    void linkCaptionChanged(const std::string& caption) override {
        emit captionChanged(QString::fromStdString(caption));
    }
    void portOpened() override { emit linkOpened(); }
    void portClosed() override { emit linkClosed(); }

    QtTimer m_holdTimer;
    LinkPump m_pump;
};

} // namespace krn
