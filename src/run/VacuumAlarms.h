#pragma once

#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "core/OperatorDialogs.h"
#include "core/TextPair.h"
#include "link/wire/FurnaceLink.h"
#include "link/wire/RequestNotifier.h"
#include "run/RunControl.h"
#include "run/RunState.h"

#include <cstdint>
#include <string>

namespace krn {

struct VacuumAlarmParts {
    FurnaceLink& link; // the state bits it watches and the resume it asks for
    RunState& run;
    RunControl& runControl;
    OperatorDialogs& dialogs;
    MessageLog& log;
    const MessageCatalogue& catalogue;
    // Sends what an answer raised at once: the stop or the resume must not wait for the next
    // poll tick.
    RequestNotifier* notifier = nullptr;
};

// The furnace's vacuum alarms during a run: the operator hears of a faulty vacuum system or a
// vacuum level that stays too low, once per run, and may abort the program. A furnace that paused
// for the low level is told to go on when the operator declines the abort.
//
// The run remembers the alarm before its box opens: the box is modal and the next ticks arrive
// while it is open.
class VacuumAlarms {
public:
    // Above this vacuum (%) a faulty vacuum system has already made the furnace switch to its
    // "MAX" mode: the operator is told, not asked.
    static constexpr std::uint8_t kMaxModeVacuum = 89;

    explicit VacuumAlarms(const VacuumAlarmParts& parts);

    // Called each second while a program runs.
    void check();

private:
    void vacuumSystemFault(std::uint8_t vacuum);
    void lowVacuumLevel();
    // Asks whether to abort and aborts on Yes; returns whether it did.
    bool abortAsked(const TextPair& question);
    DialogAnswer alarm(const TextPair& message, DialogButtons buttons, DialogAnswer defaultAnswer);
    void sendRaised();
    std::string text(const TextPair& pair) const { return m_parts.catalogue.str(pair); }

    VacuumAlarmParts m_parts;
};

} // namespace krn
