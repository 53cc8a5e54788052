#pragma once

#include "core/Clock.h"
#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "core/OperatorDialogs.h"
#include "core/PowerGuard.h"
#include "core/SoundPlayer.h"
#include "core/Timer.h"
#include "link/programming/ProgrammingSession.h"
#include "link/supervision/DeviceWatcher.h"
#include "link/supervision/HidDeviceAccess.h"
#include "link/supervision/LinkCloser.h"
#include "link/supervision/PortDialog.h"
#include "link/supervision/SerialPortAccess.h"
#include "link/wire/ByteSink.h"
#include "programs/ProgramLibrary.h"
#include "run/ModeReactionHooks.h"
#include "run/RunConsole.h"

#include <filesystem>

namespace krn {

// What the console gives the furnace it watches: its services and the windows' side of the
// reactions. The composition root fills it once.
struct FurnaceParts {
    const Clock& clock;
    const MessageCatalogue& catalogue;
    MessageLog& log;
    OperatorDialogs& dialogs;
    SoundPlayer& sound;
    PortDialog& portDialog;
    PowerGuard& power;
    ModeReactionWindows& windows;
    FinishReport& report;
    ProgramLibrary& library;          // what the send button transfers
    RunConsole& console;              // the selected layer, and the windows a run needs
    std::filesystem::path nightSound; // looped when the operator leaves night mode
    // Device arrival and removal; none: the furnace is only found by searching.
    DeviceWatcher* deviceWatcher = nullptr;
    // The calibration logbook's file; empty: none is kept.
    std::filesystem::path calibrationLogbook{};
};

// The ports and timers of whoever drives the furnace's link (the platform's session, a
// benchmark): they are made beside the furnace, not by the console that fills FurnaceParts.
struct FurnaceIo {
    ByteSink& sink; // the transport commands are written to
    SerialPortAccess& serial;
    HidDeviceAccess& hid;
    LinkCloser& closer;
    Timer& pollTimer;    // `Timer1`, repeating
    Timer& searchTimer;  // the search's wait for an answer, single shot
    Timer& hotplugTimer; // an arrived furnace's wait for its serial number, single shot
};

} // namespace krn
