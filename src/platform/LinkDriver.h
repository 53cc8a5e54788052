#pragma once

#include "core/Clock.h"
#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "link/wire/FurnaceLink.h"
#include "link/wire/Request.h"
#include "link/wire/RequestNotifier.h"
#include "link/wire/Transport.h"
#include "platform/TransportSelector.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace krn {

// Drives one furnace link over one transport, on the thread both live on. A pass is dispatch(),
// then onBytes() with what the transport read, then checkReply(); passes are started by events,
// never by a polling loop: a command goes out when a request is raised (raise() or
// requestRaised()), when a reply has been handled, and when a pause the controller asked for
// has run out; bytes received are fed, the reply taken, and the next command sent at once.
//
// It also opens and closes the port with its log lines and the console's caption.
class LinkDriver final : public QObject, public RequestNotifier, private TransportListener {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption NOTIFY captionChanged)

public:
    // Whether closing writes the " closed." line.
    enum class CloseLog : std::uint8_t { Logged, Quiet };

    // A link over one transport.
    LinkDriver(FurnaceLink& link, Transport& transport, MessageLog& log,
               const MessageCatalogue& catalogue, const Clock& clock, QObject* parent = nullptr);
    // A link over the serial port or the HID device, whichever is opened.
    LinkDriver(FurnaceLink& link, TransportSelector& transports, MessageLog& log,
               const MessageCatalogue& catalogue, const Clock& clock, QObject* parent = nullptr);
    ~LinkDriver() override;
    LinkDriver(const LinkDriver&) = delete;
    LinkDriver& operator=(const LinkDriver&) = delete;

    // Opens the controller's port by name ("COM3", "ttyACM0") or path ("/dev/pts/5"). An open
    // link is closed first (logged). On success the opening is logged, the caption names the
    // port, and identification and the controller's parameters are requested; on failure the
    // error is logged and the link stays closed. Returns whether the port is open.
    bool openPort(const QString& port);
    // Opens a HID device by its path the same way; the log names it "USB", a failure is not
    // logged (the search goes on to the next device) and the caption stays. An open HID link is
    // closed first without a line.
    bool openHidDevice(const QString& path);
    void closeLink(CloseLog log = CloseLog::Logged);

    bool isOpen() const { return m_state == State::Open; }
    // The port name or device path last opened.
    QString portName() const { return m_portName; }
    QString caption() const { return m_caption; }
    // The transport's last failure, for diagnostics (not an operator text).
    const std::string& lastError() const { return m_lastError; }

    // Raises a request and sends it at once if nothing is in flight.
    void raise(Request request);
    void raise(Request request, std::uint8_t argument);
    // For code that changed the link directly (requests raised on it, a wait given up).
    void requestRaised() override { dispatchNext(); }

    // Which program runs, for decoding replies; none when not given.
    void setRunKindSource(std::function<RunKind()> source) { m_runKind = std::move(source); }

    FurnaceLink& link() { return m_link; }

signals:
    // After every reply handled and every opening or closing: the views refresh.
    void statusChanged();
    void captionChanged(const QString& caption);
    void linkOpened();
    void linkClosed();

private:
    enum class State : std::uint8_t { Closed, Opening, Open };

    void bytesReceived(std::span<const std::uint8_t> bytes) override;
    void opened() override;
    void closed() override;
    void failed(const std::string& message) override;

    bool openLink(LinkKind kind, const QString& target);
    void feed(std::span<const std::uint8_t> bytes);
    void takeReply();
    void dispatchNext();
    void waitForHoldEnd();
    QString shownPortName() const;
    void logPortLine(std::string_view before, const TextPair& after);

    FurnaceLink& m_link;
    Transport& m_transport;
    TransportSelector* m_selector = nullptr;
    MessageLog& m_log;
    const MessageCatalogue& m_catalogue;
    const Clock& m_clock;
    std::function<RunKind()> m_runKind;

    State m_state = State::Closed;
    QString m_portName;
    QString m_caption;
    std::string m_lastError;
    CloseLog m_closeLog = CloseLog::Logged;
    bool m_lost = false;
    // While a reply is handled (it may show a modal box) no pass starts; bytes that arrive
    // meanwhile wait here, one entry per read.
    bool m_handlingReply = false;
    std::vector<std::vector<std::uint8_t>> m_deferred;
    QTimer m_holdTimer;
};

} // namespace krn
