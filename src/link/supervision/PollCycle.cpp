/*
 * Drives the periodic poll. Each tick either handles a missed reply, or asks for the status reads
 * and hands the tick to the mode watcher, the handover and the transfer supervisor. Repeated
 * misses, or too many ticks with no open link, start an automatic search. The cycle listens for
 * that search's end, restarts the timer and completes the interrupted tick according to why the
 * search began.
 */
#include "link/supervision/PollCycle.h"

#include "core/texts/LinkTexts.h"
#include "core/texts/SupervisionTexts.h"

#include <array>

namespace krn {

namespace {

// The reads every answered tick asks for, in the order of their request bits.
constexpr std::array<Request, 7> kStatusReads{
    Request::Status,
    Request::Clock,
    Request::Identify,
    Request::Mode,
    Request::ReadEconomy,
    Request::ZoneTime,
    Request::ReadSupportTemperature,
};

// Transfer chunk and record requests, all withdrawn when a transfer command goes unanswered.
constexpr std::array<Request, 6> kTransferRequests{
    Request::MassNameChunk, Request::LayerNameChunk, Request::OldBlockAChunk,
    Request::LayerRecord,   Request::OldBlockBChunk, Request::OldLayerRecord,
};

} // namespace

PollCycle::PollCycle(const PollCycleParts& parts)
    : m_parts(parts) {
    // Registering as the listener makes every search end in searchFinished, cancelled ones
    // included.
    m_parts.search.setListener(this);
}

void PollCycle::searchAtStartUp() {
    m_searchCase = SearchCase::StartUp;
    m_parts.search.SearchFurnacePort();
}

void PollCycle::Timer1Timer() {
    // A running search owns the link; its end resumes polling.
    if (m_parts.search.running())
        return;
    m_parts.power.keepAwake();
    if (m_parts.link.awaitingReply())
        missedTick();
    else
        answeredTick();
}

void PollCycle::missedTick() {
    FurnaceLink& link = m_parts.link;
    // A missed reply to a transfer command ends the transfer before the usual lost-link handling.
    if (isTransferCommand(link.pendingCommand()))
        PultNotAnswer();
    ++m_missedReplies;
    m_lostCommand = link.pendingCommand();
    link.giveUpOnReply();
    link.raise(Request::Status);
    notifyRequests();
    if (link.phase() == LinkPhase::Polling)
        link.phases().enterPhase(LinkPhase::Lost, "a command went unanswered");
    link.markNoFurnace();
    // Only an answered tick with an open link resets this count, so it runs over consecutive
    // missed ticks; reaching kMissesBeforeSearch starts a search.
    if (++m_lostLinkTicks >= kMissesBeforeSearch) {
        m_lostLinkTicks = 0;
        // The search's end shows the pop-up; with the search switched off the tick ends here.
        startSearch(SearchCase::LostLink);
        return;
    }
    ++m_completedTicks;
}

void PollCycle::answeredTick() {
    FurnaceLink& link = m_parts.link;
    if (link.isOpen()) {
        m_lostLinkTicks = 0;
        m_noPortTicks = 0;
        if (link.phase() == LinkPhase::Lost)
            link.phases().enterPhase(LinkPhase::Polling, "the furnace answers again");
    } else if (++m_noPortTicks > kIdleTicksBeforeSearch) {
        m_noPortTicks = 0;
        startSearch(SearchCase::NoPort);
        return;
    }
    finishTick();
}

void PollCycle::finishTick() {
    m_missedReplies = 0;
    requestStatusReads();
    notifyRequests();
    if (m_modeWatcher)
        m_modeWatcher->reactToMode();
    m_parts.handOver.handOverTick();
    if (m_transfers)
        m_transfers->superviseTransfer();
    ++m_completedTicks;
}

void PollCycle::requestStatusReads() {
    for (Request read : kStatusReads)
        m_parts.link.raise(read);
    m_parts.handOver.raiseTickReads();
}

void PollCycle::notifyRequests() {
    if (m_notifier)
        m_notifier->requestRaised();
}

bool PollCycle::startSearch(SearchCase searchCase) {
    // With automatic search off, false is returned and the caller's tick ends without being
    // counted.
    if (!m_parts.dialog.automaticSearch())
        return false;
    m_parts.pollTimer.stop();
    // Only a lost-link search closes a still-open link here and marks the session as reconnecting.
    const bool closing = searchCase == SearchCase::LostLink && m_parts.link.isOpen();
    m_parts.session.reconnecting = closing;
    if (closing)
        m_parts.opener.closeLink(LinkCloser::Line::Silent);
    m_parts.dialog.showBusy(true);
    m_parts.log.add(" " + m_parts.catalogue.str(texts::link::kSettingPortManually));
    m_searchCase = searchCase;
    m_parts.search.SearchFurnacePort();
    return true;
}

void PollCycle::searchFinished(const SearchOutcome& outcome) {
    // The case is taken and reset first, so the code below acts on the search that just ended.
    const SearchCase searchCase = m_searchCase;
    m_searchCase = SearchCase::None;
    m_parts.dialog.showBusy(false);
    // The lost-link notice is given once until the flag is cleared. At start-up a missing reply
    // still opens the dialog when it was already warned.
    if (outcome.replyMissing && !m_parts.session.lostLinkWarned) {
        m_parts.session.lostLinkWarned = true;
        m_parts.log.add(m_parts.catalogue.str(texts::link::kLostConnection));
        m_parts.manualSelection.ManualSelectPort();
    } else if (searchCase == SearchCase::StartUp && outcome.replyMissing) {
        // The console's first search tried ports and none of them answered: the operator picks
        // the port.
        m_parts.manualSelection.ManualSelectPort();
    } else {
        m_parts.session.reconnecting = false;
    }
    m_parts.pollTimer.start(kInterval);
    // A NoPort search interrupted an answered tick, so that tick is finished now; a LostLink
    // search only counts the missed tick it ended.
    if (searchCase == SearchCase::NoPort)
        finishTick();
    else if (searchCase == SearchCase::LostLink)
        ++m_completedTicks;
}

void PollCycle::PultNotAnswer() {
    for (Request request : kTransferRequests)
        m_parts.link.withdraw(request);
    if (m_transfers)
        m_transfers->PultNotAnswer();
    else // no transfer can run without the session, but the line tells what happened
        m_parts.log.add(m_parts.catalogue.str(texts::link::kControllerNotAnswering));
}

void PollCycle::resetSearchCounts() {
    m_lostLinkTicks = 0;
    m_noPortTicks = 0;
}

std::string PollCycle::packetErrorText() const {
    std::string text =
        m_parts.catalogue.str(texts::supervision::kPacketError) + std::to_string(m_missedReplies);
    // Example: two misses after command 7 give the catalogue text followed by "2,7"; with no
    // misses only "0" follows.
    if (m_missedReplies > 0)
        text += "," + std::to_string(m_lostCommand);
    return text;
}

} // namespace krn
