#pragma once

#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "core/OperatorDialogs.h"
#include "link/wire/FurnaceLink.h"
#include "link/wire/RequestNotifier.h"
#include "run/RunConsole.h"
#include "run/RunControl.h"
#include "run/RunState.h"
#include "service/ServiceOperation.h"

#include <cstdint>
#include <string_view>

namespace krn {

struct RunStarterParts {
    FurnaceLink& link;
    RunState& run;
    RunControl& runControl;
    ServiceOperation& operation;
    OperatorDialogs& dialogs;
    MessageLog& log;
    const MessageCatalogue& catalogue;
    RunConsole& console;
    RequestNotifier& notifier; // the start and the stop go out at once
};

// The Start and Stop buttons: a start checks the selected layer, sends it with the start command
// and logs what runs; a stop asks before it aborts a run.
class RunStarter {
public:
    // The vacuum pump switches itself off after 20 minutes in the economy setting: a longer
    // vacuum hold gets a hint.
    static constexpr std::uint8_t kPumpEconomySetting = 96;
    static constexpr unsigned kPumpEconomySeconds = 1200;
    static constexpr unsigned kMaxCycles = 99;

    explicit RunStarter(const RunStarterParts& parts);

    // The operator's Start: refused while a parameter field holds a value out of range.
    void sbStartPrgClick();
    // A repeating firing starts its next run from the layer as stored.
    void startNextCycle() { start(); }
    void sbStopPrgClick();

    // The number of runs the cyclic box's entry gives: 0, nothing or more than 99 run once.
    static std::uint8_t cycleCount(std::string_view typed);

private:
    void start();
    void startPressing(const ProgParam& layer);
    void startFiring(const ProgParam& layer);
    bool askCycles();
    void refuseBrokenLayer(const ProgParam& layer, std::uint8_t param);
    void beginRun(Request startRequest, RunFlag kind);
    bool runsOnEitherSide() const;
    std::string startLine(std::string_view kind, const ProgParam& layer,
                          std::size_t valueCount) const;
    std::string text(const TextPair& pair) const { return m_parts.catalogue.str(pair); }

    RunStarterParts m_parts;
};

} // namespace krn
