#pragma once

#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "core/PowerGuard.h"
#include "core/Timer.h"
#include "link/supervision/FurnaceSearch.h"
#include "link/supervision/LinkSession.h"
#include "link/supervision/ManualPortSelection.h"
#include "link/supervision/ModeWatcher.h"
#include "link/supervision/PollTickHandOver.h"
#include "link/supervision/PortDialog.h"
#include "link/supervision/PortOpener.h"
#include "link/supervision/TransferWatch.h"
#include "link/wire/FurnaceLink.h"
#include "link/wire/RequestNotifier.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace krn {

// What the poll cycle works with; all owned by the furnace's model.
struct PollCycleParts {
    FurnaceLink& link;
    LinkSession& session;
    PortOpener& opener;
    FurnaceSearch& search;
    ManualPortSelection& manualSelection;
    PortDialog& dialog;
    Timer& pollTimer; // `Timer1`: repeats every 800 ms, restarted by every command sent
    PowerGuard& power;
    PollTickHandOver& handOver; // the office reads and the followed operation
    MessageLog& log;
    const MessageCatalogue& catalogue;
};

// The heartbeat of the link (`Timer1Timer`): on every tick it checks that the last command was
// answered, counts the misses, gives the link up after 15 of them and searches for the furnace
// (and every 16 ticks while no link is open), asks for the next status reads, lets the mode
// watcher react to the furnace's mode and hands the tick over. A missed reply moves the link
// from polling to lost, an answered tick back.
//
// The shell calls Timer1Timer() when the poll timer fires and restarts that timer on every command
// sent, so a tick comes 800 ms after the last command. While a search runs the ticks are idle;
// the search's end resumes the tick where the search interrupted it.
class PollCycle final : public SearchListener {
public:
    static constexpr std::chrono::milliseconds kInterval{800};
    static constexpr std::uint8_t kMissesBeforeSearch = 15;
    static constexpr std::uint8_t kIdleTicksBeforeSearch = 15; // searched on the 16th

    explicit PollCycle(const PollCycleParts& parts);

    void setModeWatcher(ModeWatcher* watcher) { m_modeWatcher = watcher; }
    void setTransferWatch(TransferWatch* transfers) { m_transfers = transfers; }
    void setRequestNotifier(RequestNotifier* notifier) { m_notifier = notifier; }

    // The console's first search; polling starts when it ends.
    void searchAtStartUp();
    void Timer1Timer();
    // A program transfer went unanswered: every transfer request is withdrawn and the transfers
    // end.
    void PultNotAnswer();
    // The port dialog lists the ports again: the counts towards a search start afresh.
    void resetSearchCounts();

    void searchFinished(const SearchOutcome& outcome) override;

    // Views.
    std::string packetErrorText() const; // "PacketERR=3,99", or "PacketERR=0"
    int missedReplies() const { return m_missedReplies; }
    // Ticks completed so far, answered or missed (the quick console's pop-up hint counts them).
    std::uint64_t completedTicks() const { return m_completedTicks; }

private:
    enum class SearchCase : std::uint8_t { None, StartUp, LostLink, NoPort };

    void missedTick();
    void answeredTick();
    void finishTick();
    void requestStatusReads();
    void notifyRequests();
    bool startSearch(SearchCase searchCase);

    PollCycleParts m_parts;
    ModeWatcher* m_modeWatcher = nullptr;
    TransferWatch* m_transfers = nullptr;
    RequestNotifier* m_notifier = nullptr;

    int m_missedReplies = 0;
    std::uint8_t m_lostCommand = 0;
    std::uint8_t m_lostLinkTicks = 0;
    std::uint8_t m_noPortTicks = 0;
    std::uint64_t m_completedTicks = 0;
    // Why the running search was started: its end goes on accordingly.
    SearchCase m_searchCase = SearchCase::None;
};

} // namespace krn
