#pragma once

#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "core/OperatorDialogs.h"
#include "link/wire/FurnaceLink.h"
#include "link/wire/RequestNotifier.h"
#include "run/RunState.h"
#include "service/ServiceOperation.h"

namespace krn {

// Follows a running program on every answered poll tick: a pressing run that reaches its
// pressing zone (5) asks the operator, once per run, to put the flask in, and the furnace goes on
// pressing when the notice is closed: ticks have passed meanwhile and nothing may be in flight,
// so the link's driver is told to send it now.
class PressingFlaskNotice final : public OperationTickHandler {
public:
    static constexpr std::uint8_t kPressingZone = 5;

    PressingFlaskNotice(FurnaceLink& link, RunState& run, OperatorDialogs& dialogs, MessageLog& log,
                        const MessageCatalogue& catalogue, RequestNotifier& notifier);

    void operationTick() override;

private:
    FurnaceLink& m_link;
    RunState& m_run;
    OperatorDialogs& m_dialogs;
    MessageLog& m_log;
    const MessageCatalogue& m_catalogue;
    RequestNotifier& m_notifier;
};

} // namespace krn
