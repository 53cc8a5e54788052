#pragma once

#include "core/Clock.h"
#include "core/MessageCatalogue.h"
#include "core/OperatorDialogs.h"
#include "link/wire/ByteSink.h"
#include "link/wire/FrameReceiver.h"
#include "link/wire/FurnaceStatus.h"
#include "link/wire/FurnaceTables.h"
#include "link/wire/LinkObserver.h"
#include "link/wire/LinkPhase.h"
#include "link/wire/LinkState.h"
#include "link/wire/ProgrammingPayloadSource.h"
#include "link/wire/ReplyDecoder.h"
#include "link/wire/Transport.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

namespace krn {

// Everything of one furnace's link: the pending requests, the command in flight, the receiver
// and the decoded status. It is driven by calls, in the order of one pass: dispatch(), then
// onBytes() with whatever the transport read, then checkReply(). Exactly one command is in
// flight; a reply, or giveUpOnReply(), ends the wait. All calls come from one thread.
class FurnaceLink {
public:
    FurnaceLink(ByteSink& sink, const Clock& clock, const MessageCatalogue& catalogue,
                OperatorDialogs& dialogs);

    void setObserver(LinkObserver* observer) { m_observer = observer; }
    // Without a source the program transfer requests are withdrawn unsent.
    void setProgrammingSource(ProgrammingPayloadSource* source) { m_programming = source; }

    // The transport opened: the receiver starts afresh, no reply is awaited and the link polls.
    void linkOpened(LinkKind kind);
    // The transport closed: nothing is sent until it opens again.
    void linkClosed();
    bool isOpen() const { return m_phases.linkOpen(); }
    // Where the link is; the opening, the polling and the search move it on.
    LinkPhase phase() const { return m_phases.phase(); }
    LinkPhaseMachine& phases() { return m_phases; }
    LinkKind kind() const { return m_kind; }

    void raise(Request request) { m_state.requests.raise(request); }
    void raise(Request request, std::uint8_t argument) {
        m_state.requests.raise(request, argument);
    }
    void withdraw(Request request) { m_state.requests.clear(request); }
    bool isPending(Request request) const { return m_state.requests.isPending(request); }

    // Sends the most urgent pending request unless a command is in flight, the link is closed or
    // the controller asked for a pause after a stop. Returns true if a command was sent.
    bool dispatch();
    // Feeds received bytes to the receiver. Over HID the rest of a report after a good frame
    // is not fed.
    void onBytes(std::span<const std::uint8_t> bytes);
    // Decodes a received frame, if one is ready, and ends the wait for a reply.
    std::optional<HandledReply> checkReply(RunKind run = RunKind::None);
    // The poll cycle found no reply in time: forget any partial frame and stop waiting.
    void giveUpOnReply();
    // The furnace does not answer or its device went away: the first panel says so.
    void markNoFurnace() { m_panel = FurnacePanel::NoFurnace; }

    const FurnaceStatus& status() const { return m_status; }
    // For the values the service windows prepare for sending (support temperature, clock,
    // parameter block, economy setting).
    FurnaceStatus& status() { return m_status; }
    FurnacePanel panel() const { return m_panel; }
    const LinkState& state() const { return m_state; }
    std::uint8_t linkFlags() const;
    std::uint8_t pendingCommand() const { return m_state.pendingCommand; }
    bool awaitingReply() const { return m_state.awaitingReply; }
    const FrameReceiver::Counters& receiverCounters() const { return m_receiver.counters(); }
    // Until when dispatch() holds back after the controller asked for a pause.
    std::optional<std::chrono::steady_clock::time_point> holdUntil() const { return m_holdUntil; }

private:
    std::uint8_t argumentFor(Request request);
    void buildCommand(std::uint8_t command, std::uint8_t argument);
    HandledReply handleReply(const LinkFrame& reply, RunKind run);
    void showModel();
    bool holding();

    ByteSink& m_sink;
    const Clock& m_clock;
    const MessageCatalogue& m_catalogue;
    OperatorDialogs& m_dialogs;
    LinkObserver* m_observer = nullptr;
    ProgrammingPayloadSource* m_programming = nullptr;

    LinkState m_state;
    FrameReceiver m_receiver;
    FurnaceStatus m_status;
    FurnacePanel m_panel = FurnacePanel::Empty;
    LinkPhaseMachine m_phases;
    LinkKind m_kind = LinkKind::Com;
    bool m_unknownModelShown = false;
    std::optional<std::chrono::steady_clock::time_point> m_holdUntil;
};

} // namespace krn
