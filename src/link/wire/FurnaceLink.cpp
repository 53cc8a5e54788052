/*
 * Runs the request and reply cycle of one furnace. dispatch() picks the most urgent pending
 * request, argumentFor() derives its argument, and buildCommand() frames the command, writes it
 * and marks a reply as awaited. onBytes() feeds the FrameReceiver. checkReply() passes a finished
 * frame to handleReply(), which decodes it into m_status and ends the wait. A reply can set
 * m_holdUntil, which keeps dispatch() quiet for 500 ms. The observer hears of each command sent
 * and each reply handled.
 */
#include "link/wire/FurnaceLink.h"

#include "core/texts/LinkTexts.h"
#include "link/wire/CommandPayload.h"

#include <algorithm>

namespace krn {

namespace {

// After a stop the controller may ask for half a second before the next command.
constexpr std::chrono::milliseconds kSettleAfterStop{500};

} // namespace

FurnaceLink::FurnaceLink(ByteSink& sink, const Clock& clock, const MessageCatalogue& catalogue,
                         OperatorDialogs& dialogs)
    : m_sink(sink)
    , m_clock(clock)
    , m_catalogue(catalogue)
    , m_dialogs(dialogs) {}

// A new transport starts with no partial frame, no outstanding reply and no pause left over from
// the previous one.
void FurnaceLink::linkOpened(LinkKind kind) {
    m_kind = kind;
    m_receiver.reset();
    m_state.awaitingReply = false;
    m_state.hidReplyAwaited = false;
    m_holdUntil.reset();
    m_phases.enterPhase(LinkPhase::Polling,
                        kind == LinkKind::Hid ? "USB device opened" : "port opened");
}

void FurnaceLink::linkClosed() {
    m_state.hidReplyAwaited = false;
    m_phases.enterPhase(LinkPhase::Closed, "port closed");
}

// Packs the receiver's and the link's wait flags into one bitmask for the views.
std::uint8_t FurnaceLink::linkFlags() const {
    std::uint8_t flags = 0;
    if (m_receiver.escapePending())
        flags |= EscapePending;
    if (m_receiver.frameReady())
        flags |= FrameReady;
    if (m_state.awaitingReply)
        flags |= AwaitingReply;
    if (m_state.hidReplyAwaited)
        flags |= HidReplyAwaited;
    return flags;
}

bool FurnaceLink::holding() {
    if (m_holdUntil && m_clock.steadyNow() < *m_holdUntil)
        return true;
    // Once the pause has run out it is cleared, so later calls skip the clock.
    m_holdUntil.reset();
    return false;
}

// `DispatchRequests`: the most urgent pending request goes out, unless a reply is awaited.
bool FurnaceLink::dispatch() {
    if (!isOpen() || m_state.awaitingReply || holding())
        return false;
    std::optional<Request> next = m_state.requests.first();
    // A program transfer cannot be sent before the transfers are there to fill it.
    while (next && !m_programming && isProgrammingCommand(code(requestInfo(*next).command))) {
        m_state.requests.clear(*next);
        next = m_state.requests.first();
    }
    if (!next)
        return false;
    const RequestInfo& info = requestInfo(*next);
    // A request whose table entry stays is left raised and goes out again on a later dispatch.
    if (!info.stays)
        m_state.requests.clear(*next);
    const std::uint8_t argument = argumentFor(*next);
    // After a chamber command the status is asked for as well.
    if (info.rule == ArgumentRule::Chamber)
        m_state.requests.raise(Request::Status);
    m_state.pendingCommand = code(info.command);
    m_state.pendingArgument = argument;
    buildCommand(code(info.command), argument);
    return true;
}

std::uint8_t FurnaceLink::argumentFor(Request request) {
    const RequestInfo& info = requestInfo(request);
    switch (info.rule) {
    case ArgumentRule::Chamber:
        // While the chamber is moving the argument is 0, whatever the table gives.
        return m_status.chamberMoving() ? 0 : info.argument;
    case ArgumentRule::HeaterToggle:
        // Flips on each send, so two heater requests in a row send opposite values.
        m_state.heaterArgument = !m_state.heaterArgument;
        return m_state.heaterArgument ? 1 : 0;
    case ArgumentRule::Given:
        return m_state.requests.givenArgument(request);
    case ArgumentRule::Fixed:
        break;
    }
    return info.argument;
}

// `BuildCommand`: packs the command with its payload and sends the frame.
void FurnaceLink::buildCommand(std::uint8_t command, std::uint8_t argument) {
    // Set before writing, so no second command goes out until a reply or giveUpOnReply() ends the
    // wait.
    m_state.awaitingReply = true;
    LinkFrame frame;
    frame.command = command;
    if (isProgrammingCommand(command)) {
        // dispatch() drops programming requests while no source is set, so the source exists here.
        // The length is capped at the payload slots.
        const std::uint8_t length = m_programming->buildPayload(command, frame.data);
        frame.length = static_cast<std::uint8_t>(std::min<std::size_t>(length, frame.data.size()));
    } else {
        fillCommandPayload(frame, argument, m_status);
    }
    const std::vector<std::uint8_t> bytes = encodeFrame(frame);
    m_sink.write(bytes);
    if (m_kind == LinkKind::Hid)
        m_state.hidReplyAwaited = true;
    if (m_observer)
        m_observer->commandSent(command);
}

void FurnaceLink::onBytes(std::span<const std::uint8_t> bytes) {
    for (std::uint8_t byte : bytes) {
        const bool good = m_receiver.feed(byte);
        if (m_kind != LinkKind::Hid)
            continue;
        // A frame that ends with a bad checksum also ends the HID wait, even though no reply is
        // ready.
        if (m_receiver.endedFrame())
            m_state.hidReplyAwaited = false;
        if (good)
            return;
    }
}

// `CheckReply`: hands a received frame to handleReply().
std::optional<HandledReply> FurnaceLink::checkReply(RunKind run) {
    if (!m_receiver.frameReady())
        return std::nullopt;
    // Cleared before handling, so the same frame is never handled twice.
    m_receiver.takeFrame();
    const LinkFrame reply = m_receiver.frame();
    const HandledReply handled = handleReply(reply, run);
    if (m_observer)
        m_observer->replyHandled(handled);
    return handled;
}

// `HandleReply`: decodes the reply into the status and ends the wait, whatever came back.
HandledReply FurnaceLink::handleReply(const LinkFrame& reply, RunKind run) {
    const ReplyOutcome outcome = decodeReply(reply, m_status, run);
    // The wait ends whatever came back, before any box below is shown.
    m_receiver.reset();
    m_state.awaitingReply = false;
    if (outcome.readParamsAgain)
        m_state.requests.raise(Request::ReadParameters);
    if (outcome.settleAfterStop)
        m_holdUntil = m_clock.steadyNow() + kSettleAfterStop;
    if (outcome.ack && m_programming)
        m_programming->acknowledged(reply.command, *outcome.ack);
    if (outcome.identified)
        showModel();
    return {reply.command, reply.length, outcome.decoded};
}

void FurnaceLink::showModel() {
    m_panel = FurnacePanel::Model;
    if (modelName(m_status.modelCode) || m_unknownModelShown)
        return;
    // The unknown-model box appears once in the object's lifetime. Reopening the link does not
    // reset this.
    m_unknownModelShown = true;
    // The observer is told polling is held while the modal box is up, and told again when it
    // closes.
    if (m_observer)
        m_observer->pollingHeld(true);
    m_dialogs.show({m_catalogue.str(texts::link::kAttention),
                    unknownModelText(m_status.modelCode, m_catalogue.languageIndex()),
                    DialogIcon::Stop, DialogButtons::Ok, DialogAnswer::Ok});
    if (m_observer)
        m_observer->pollingHeld(false);
}

void FurnaceLink::giveUpOnReply() {
    m_receiver.reset();
    m_state.awaitingReply = false;
}

} // namespace krn
