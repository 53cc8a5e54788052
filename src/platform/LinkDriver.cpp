#include "platform/LinkDriver.h"

#include "core/texts/LinkTexts.h"

#include <chrono>

namespace krn {

LinkDriver::LinkDriver(FurnaceLink& link, Transport& transport, MessageLog& log,
                       const MessageCatalogue& catalogue, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_link(link)
    , m_transport(transport)
    , m_log(log)
    , m_catalogue(catalogue)
    , m_clock(clock) {
    m_holdTimer.setSingleShot(true);
    connect(&m_holdTimer, &QTimer::timeout, this, &LinkDriver::dispatchNext);
    m_transport.setListener(this);
}

LinkDriver::LinkDriver(FurnaceLink& link, TransportSelector& transports, MessageLog& log,
                       const MessageCatalogue& catalogue, const Clock& clock, QObject* parent)
    : LinkDriver(link, static_cast<Transport&>(transports), log, catalogue, clock, parent) {
    m_selector = &transports;
}

LinkDriver::~LinkDriver() {
    m_transport.setListener(nullptr);
}

bool LinkDriver::openPort(const QString& port) {
    return openLink(LinkKind::Com, port);
}

bool LinkDriver::openHidDevice(const QString& path) {
    return openLink(LinkKind::Hid, path);
}

bool LinkDriver::openLink(LinkKind kind, const QString& target) {
    if (m_state == State::Open)
        closeLink(m_transport.kind() == LinkKind::Com ? CloseLog::Logged : CloseLog::Quiet);
    if (m_selector)
        m_selector->select(kind);
    m_portName = target;
    m_lost = false;
    m_lastError.clear();
    m_state = State::Opening;
    if (m_transport.kind() == kind)
        m_transport.open(target.toStdString());
    // The transport answers at once; one that said nothing has not opened.
    if (m_state == State::Opening)
        failed(m_transport.kind() == kind ? "the transport did not open"
                                          : "no transport of this kind");
    return isOpen();
}

void LinkDriver::closeLink(CloseLog log) {
    if (m_state != State::Open)
        return;
    m_closeLog = log;
    m_transport.close();
    m_closeLog = CloseLog::Logged;
}

void LinkDriver::raise(Request request) {
    m_link.raise(request);
    dispatchNext();
}

void LinkDriver::raise(Request request, std::uint8_t argument) {
    m_link.raise(request, argument);
    dispatchNext();
}

void LinkDriver::opened() {
    if (m_state != State::Opening)
        return;
    m_state = State::Open;
    logPortLine(" ", texts::link::portOpened);
    if (m_transport.kind() == LinkKind::Com) {
        m_caption = QString::fromUtf8(m_catalogue.text(texts::link::captionWithPort)) + m_portName;
        emit captionChanged(m_caption);
    }
    m_deferred.clear();
    m_link.linkOpened(m_transport.kind());
    m_link.raise(Request::Identify);
    m_link.raise(Request::ReadParameters);
    emit linkOpened();
    emit statusChanged();
    dispatchNext();
}

void LinkDriver::failed(const std::string& message) {
    m_lastError = message;
    if (m_state == State::Opening) {
        m_state = State::Closed;
        if (m_transport.kind() == LinkKind::Com)
            logPortLine(m_catalogue.text(texts::link::portErrorPrefix),
                        texts::link::portCannotOpen);
    } else if (m_state == State::Open) {
        m_lost = true;
    }
}

void LinkDriver::closed() {
    if (m_state != State::Open)
        return;
    m_state = State::Closed;
    m_holdTimer.stop();
    m_deferred.clear();
    m_link.linkClosed();
    // A link that went away by itself is logged too, and the furnace is shown missing.
    if (m_closeLog == CloseLog::Logged || m_lost)
        logPortLine(" ", texts::link::portClosed);
    if (m_lost)
        m_link.markNoFurnace();
    m_lost = false;
    emit linkClosed();
    emit statusChanged();
}

void LinkDriver::bytesReceived(std::span<const std::uint8_t> bytes) {
    if (m_state != State::Open)
        return;
    if (m_handlingReply) {
        m_deferred.emplace_back(bytes.begin(), bytes.end());
        return;
    }
    feed(bytes);
    while (!m_deferred.empty() && m_state == State::Open) {
        const std::vector<std::uint8_t> next = std::move(m_deferred.front());
        m_deferred.erase(m_deferred.begin());
        feed(next);
    }
}

void LinkDriver::feed(std::span<const std::uint8_t> bytes) {
    m_link.onBytes(bytes);
    takeReply();
    dispatchNext();
}

void LinkDriver::takeReply() {
    m_handlingReply = true;
    const std::optional<HandledReply> reply =
        m_link.checkReply(m_runKind ? m_runKind() : RunKind::None);
    m_handlingReply = false;
    if (reply)
        emit statusChanged();
}

void LinkDriver::dispatchNext() {
    if (m_state != State::Open || m_handlingReply)
        return;
    if (m_link.dispatch()) {
        m_holdTimer.stop();
        return;
    }
    waitForHoldEnd();
}

// The controller asked for a pause after a stop: try again when it has run out.
void LinkDriver::waitForHoldEnd() {
    const auto until = m_link.holdUntil();
    if (!until || m_link.awaitingReply() || m_holdTimer.isActive())
        return;
    using namespace std::chrono;
    const auto left = ceil<milliseconds>(*until - m_clock.steadyNow());
    m_holdTimer.start(std::max(left, milliseconds{1}));
}

QString LinkDriver::shownPortName() const {
    // A HID link is named "USB" in the log, as the operator knows it.
    return m_transport.kind() == LinkKind::Hid
               ? QString::fromUtf8(m_catalogue.text(texts::link::usbPortName))
               : m_portName;
}

void LinkDriver::logPortLine(std::string_view before, const TextPair& after) {
    m_log.add(std::string(before) + shownPortName().toStdString() +
              std::string(m_catalogue.text(after)));
}

} // namespace krn
