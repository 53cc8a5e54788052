#pragma once

#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "link/wire/FurnaceLink.h"
#include "run/RunState.h"
#include "service/ServiceOperation.h"

namespace krn {

// Starting and ending a program run on the console's side.
class RunControl {
public:
    RunControl(FurnaceLink& link, RunState& run, ServiceOperation& operation, MessageLog& log,
               const MessageCatalogue& catalogue);

    // The locking and resetting every start does: the controls lock, the run's counters and
    // one-time notices start afresh, and the console remembers it started a program itself.
    void PrepareStartProg();
    // Ends the run on the console's side and asks the furnace to stop: the pending reads and
    // progress requests are dropped (actions the operator asked for stay), the run flags and the
    // followed operation clear and the controls unlock. It writes no log line.
    void AbortProgramm();

private:
    FurnaceLink& m_link;
    RunState& m_run;
    ServiceOperation& m_operation;
    MessageLog& m_log;
    const MessageCatalogue& m_catalogue;
};

} // namespace krn
