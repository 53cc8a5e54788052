#pragma once

#include "link/wire/FurnaceLink.h"
#include "link/wire/LinkObserver.h"
#include "service/CalibrationLogbook.h"

#include <vector>

namespace krn {

// Writes a procedure's end to the logbook with the parameter block as the furnace has it
// afterwards: it asks for the block and writes the entry when the block comes, or without it
// after five answered ticks.
class LogbookRecorder {
public:
    static constexpr int kTicksForParams = 5;

    LogbookRecorder(FurnaceLink& link, CalibrationLogbook& logbook)
        : m_link(link)
        , m_logbook(logbook) {}

    // `entry` without its parameters, which are read now.
    void procedureEnded(const LogbookEntry& entry);
    // Every answered poll tick: the block is asked for again if a reaction dropped the request.
    void tick();
    void replyHandled(const HandledReply& reply);

    bool waiting() const { return !m_waiting.empty(); }

private:
    struct Waiting {
        LogbookEntry entry;
        int ticks = 0;
    };
    void askForParams();

    FurnaceLink& m_link;
    CalibrationLogbook& m_logbook;
    std::vector<Waiting> m_waiting;
};

} // namespace krn
