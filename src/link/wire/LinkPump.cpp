/*
 * Carries one furnace link through opening, polling and closing on a transport, reacting to the
 * transport's callbacks. open() puts the link in the opening phase before asking the transport, so
 * the opened() or failed() callback finds it there. Bytes go through feed(), which hands them to
 * the link, lets it handle a reply, and then dispatches the next command. A reply being handled
 * blocks dispatch and queues any new bytes, and a hold the controller asks for is waited out on
 * the single-shot timer.
 */
#include "link/wire/LinkPump.h"

#include "core/texts/LinkTexts.h"

#include <algorithm>
#include <chrono>

namespace krn {

LinkPump::LinkPump(FurnaceLink& link, Transport& transport, Timer& holdTimer, MessageLog& log,
                   const MessageCatalogue& catalogue, const Clock& clock)
    : m_link(link)
    , m_transport(transport)
    , m_holdTimer(holdTimer)
    , m_log(log)
    , m_catalogue(catalogue)
    , m_clock(clock) {
    m_transport.setListener(this);
}

LinkPump::~LinkPump() {
    m_transport.setListener(nullptr);
}

bool LinkPump::open(LinkKind kind, const std::string& target) {
    // Only a COM link logs its closing here; a HID link closes quietly.
    if (isOpen())
        close(m_transport.kind() == LinkKind::Com ? CloseLog::Logged : CloseLog::Quiet);
    if (m_choose)
        m_choose(kind);
    m_portName = target;
    m_lastError.clear();
    m_link.phases().enterPhase(LinkPhase::Opening, "a port asked to open");
    if (m_transport.kind() == kind)
        m_transport.open(target);
    // The transport answers at once; one that said nothing has not opened.
    if (m_link.phase() == LinkPhase::Opening)
        failed(m_transport.kind() == kind ? "the transport did not open"
                                          : "no transport of this kind");
    return isOpen();
}

void LinkPump::close(CloseLog log) {
    if (!isOpen())
        return;
    // closed() reads this choice during the transport's close; it is reset afterwards, so a
    // closing the transport reports on its own is logged.
    m_closeLog = log;
    m_transport.close();
    m_closeLog = CloseLog::Logged;
}

void LinkPump::raise(Request request) {
    m_link.raise(request);
    dispatchNext();
}

void LinkPump::raise(Request request, std::uint8_t argument) {
    m_link.raise(request, argument);
    dispatchNext();
}

void LinkPump::opened() {
    // A stray or late report that arrives outside the opening phase is ignored.
    if (m_link.phase() != LinkPhase::Opening)
        return;
    const LinkKind kind = m_transport.kind();
    logPortLine(" ", texts::link::kPortOpened);
    if (kind == LinkKind::Com) {
        m_caption = std::string(m_catalogue.text(texts::link::kCaptionWithPort)) + m_portName;
        if (m_listener)
            m_listener->linkCaptionChanged(m_caption);
    }
    m_deferred.clear();
    m_link.linkOpened(kind);
    // These are raised on the link directly, so the single dispatch at the end sends the first
    // command only after the listeners have been told.
    m_link.raise(Request::Identify);
    m_link.raise(Request::ReadParameters);
    if (m_listener)
        m_listener->portOpened();
    tellStatusChanged();
    dispatchNext();
}

void LinkPump::failed(const std::string& message) {
    m_lastError = message;
    if (m_link.phase() == LinkPhase::Opening) {
        m_link.phases().enterPhase(LinkPhase::Closed, "the port did not open");
        if (m_transport.kind() == LinkKind::Com)
            logPortLine(m_catalogue.text(texts::link::kPortErrorPrefix),
                        texts::link::kPortCannotOpen);
    } else if (isOpen()) {
        m_link.phases().enterPhase(LinkPhase::Broken, "the transport failed");
    }
}

void LinkPump::closed() {
    if (!isOpen())
        return;
    // Read before the link is told it has closed.
    const bool broken = m_link.phase() == LinkPhase::Broken;
    m_holdTimer.stop();
    m_deferred.clear();
    m_link.linkClosed();
    // A link that went away by itself is logged too, and the furnace is shown missing.
    if (m_closeLog == CloseLog::Logged || broken)
        logPortLine(" ", texts::link::kPortClosed);
    if (broken)
        m_link.markNoFurnace();
    if (m_listener)
        m_listener->portClosed();
    tellStatusChanged();
}

void LinkPump::bytesReceived(std::span<const std::uint8_t> bytes) {
    if (!isOpen())
        return;
    if (m_handlingReply) {
        m_deferred.emplace_back(bytes.begin(), bytes.end());
        return;
    }
    feed(bytes);
    // Queued reads are fed in arrival order, stopping if handling a reply closed the link.
    while (!m_deferred.empty() && isOpen()) {
        const std::vector<std::uint8_t> next = std::move(m_deferred.front());
        m_deferred.erase(m_deferred.begin());
        feed(next);
    }
}

void LinkPump::feed(std::span<const std::uint8_t> bytes) {
    m_link.onBytes(bytes);
    takeReply();
    dispatchNext();
}

void LinkPump::takeReply() {
    // Set around checkReply so that neither a new dispatch nor nested bytes run while a reply,
    // which may show a modal box, is being handled.
    m_handlingReply = true;
    const std::optional<HandledReply> reply =
        m_link.checkReply(m_runKind ? m_runKind() : RunKind::None);
    m_handlingReply = false;
    if (reply)
        tellStatusChanged();
}

void LinkPump::dispatchNext() {
    if (!isOpen() || m_handlingReply)
        return;
    if (m_link.dispatch()) {
        m_holdTimer.stop();
        return;
    }
    waitForHoldEnd();
}

// The controller asked for a pause after a stop: try again when it has run out.
void LinkPump::waitForHoldEnd() {
    const auto until = m_link.holdUntil();
    if (!until || m_link.awaitingReply() || m_holdTimer.isActive())
        return;
    using namespace std::chrono;
    // Rounded up so the wake-up is never early: 2.3 ms left waits 3 ms, and a hold already past
    // still waits 1 ms.
    const auto left = ceil<milliseconds>(*until - m_clock.steadyNow());
    m_holdTimer.start(std::max(left, milliseconds{1}));
}

std::string LinkPump::shownPortName() const {
    // A HID link is named "USB" in the log, as the operator knows it.
    return m_transport.kind() == LinkKind::Hid
               ? std::string(m_catalogue.text(texts::link::kUsbPortName))
               : m_portName;
}

void LinkPump::logPortLine(std::string_view before, const TextPair& after) {
    m_log.add(std::string(before) + shownPortName() + std::string(m_catalogue.text(after)));
}

void LinkPump::tellStatusChanged() {
    if (m_listener)
        m_listener->linkStatusChanged();
}

} // namespace krn
