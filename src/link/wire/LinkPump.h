#pragma once

#include "core/Clock.h"
#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "core/TextPair.h"
#include "core/Timer.h"
#include "link/wire/FurnaceLink.h"
#include "link/wire/Request.h"
#include "link/wire/RequestNotifier.h"
#include "link/wire/Transport.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace krn {

// What the pump tells whoever shows the link.
class LinkPumpListener {
public:
    virtual ~LinkPumpListener() = default;
    // After every reply handled and every opening or closing: the views refresh.
    virtual void linkStatusChanged() = 0;
    virtual void linkCaptionChanged(const std::string& caption) = 0;
    virtual void portOpened() = 0;
    virtual void portClosed() = 0;
};

// The console's side of the controller's thread (`ComThread`): it drives one furnace link over
// one transport, on the thread both live on. A pass is `DispatchRequests` (dispatch(), which
// `TransmitPacket`s the most urgent request), then the bytes `ReadComPort` or `ReadHidReport`
// delivered (onBytes()), then checkReply(). Passes are started by events, never by a polling
// loop: a command goes out when a request is raised, when a reply has been handled, and when a
// pause the controller asked for has run out (a single-shot wake-up on the hold timer).
//
// It also opens and closes the port with its log lines and the console's caption. While a reply
// is handled (it may show a modal box) no pass starts; bytes that arrive meanwhile are kept and
// fed after it.
class LinkPump final : public RequestNotifier, private TransportListener {
public:
    // Whether closing writes the " closed." line.
    enum class CloseLog : std::uint8_t { Logged, Quiet };

    // `holdTimer` fires once; its owner calls holdEnded() then.
    LinkPump(FurnaceLink& link, Transport& transport, Timer& holdTimer, MessageLog& log,
             const MessageCatalogue& catalogue, const Clock& clock);
    ~LinkPump() override;
    LinkPump(const LinkPump&) = delete;
    LinkPump& operator=(const LinkPump&) = delete;

    void setListener(LinkPumpListener* listener) { m_listener = listener; }
    // Which program runs, for decoding replies; none when not given.
    void setRunKindSource(std::function<RunKind()> source) { m_runKind = std::move(source); }
    // Picks the transport of a kind before it opens, where there is more than one.
    void setTransportChoice(std::function<void(LinkKind)> choose) { m_choose = std::move(choose); }

    // Opens a COM port by name or a HID device by path. An open link is closed first (a COM link
    // with its line). On success the opening is logged (a HID link as "USB"), a COM port is named
    // in the caption, and identification and the controller's parameters are requested; a COM
    // port that fails is logged, a HID device not (the search goes on to the next one). Returns
    // whether the link is open.
    bool open(LinkKind kind, const std::string& target);
    void close(CloseLog log = CloseLog::Logged);

    bool isOpen() const { return m_link.isOpen(); }
    // The port name or device path last opened.
    const std::string& portName() const { return m_portName; }
    const std::string& caption() const { return m_caption; }
    // The transport's last failure, for diagnostics (not an operator text).
    const std::string& lastError() const { return m_lastError; }

    // Raises a request and sends it at once if nothing is in flight.
    void raise(Request request);
    void raise(Request request, std::uint8_t argument);
    // For code that changed the link directly (requests raised on it, a wait given up).
    void requestRaised() override { dispatchNext(); }
    // The hold timer ran out.
    void holdEnded() { dispatchNext(); }

    FurnaceLink& link() { return m_link; }

private:
    void bytesReceived(std::span<const std::uint8_t> bytes) override;
    void opened() override;
    void closed() override;
    void failed(const std::string& message) override;

    void feed(std::span<const std::uint8_t> bytes);
    void takeReply();
    void dispatchNext();
    void waitForHoldEnd();
    std::string shownPortName() const;
    void logPortLine(std::string_view before, const TextPair& after);
    void tellStatusChanged();

    FurnaceLink& m_link;
    Transport& m_transport;
    Timer& m_holdTimer;
    MessageLog& m_log;
    const MessageCatalogue& m_catalogue;
    const Clock& m_clock;
    LinkPumpListener* m_listener = nullptr;
    std::function<RunKind()> m_runKind;
    std::function<void(LinkKind)> m_choose;

    std::string m_portName;
    std::string m_caption;
    std::string m_lastError;
    CloseLog m_closeLog = CloseLog::Logged;
    bool m_handlingReply = false;
    std::vector<std::vector<std::uint8_t>> m_deferred; // one entry per read
};

} // namespace krn
