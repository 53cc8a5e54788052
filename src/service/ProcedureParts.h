#pragma once

#include "core/Clock.h"
#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "core/OperatorDialogs.h"
#include "core/SoundPlayer.h"
#include "link/programming/ProgrammingSession.h"
#include "link/wire/FurnaceLink.h"
#include "link/wire/RequestNotifier.h"
#include "service/ServiceOperation.h"

#include <filesystem>
#include <functional>

namespace krn {

// What the service procedures of one furnace work with; all owned by the furnace's model.
struct ProcedureParts {
    FurnaceLink& link;
    ServiceOperation& operation;
    ProgrammingSession& programming; // the temperature-correction run's program
    const Clock& clock;
    const MessageCatalogue& catalogue;
    MessageLog& log;
    OperatorDialogs& dialogs;
    SoundPlayer& sound;
    std::filesystem::path chime; // played at the end of the heater firing
    // A firing or pressing program runs on the console's side.
    std::function<bool()> programRuns;
    // Sends what a procedure raised at once rather than after the next tick's reads.
    RequestNotifier* notifier = nullptr;
    std::filesystem::path logbookFile; // empty: no calibration logbook is kept
};

} // namespace krn
