#pragma once

#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "link/wire/FurnaceLink.h"
#include "programs/ProgParam.h"
#include "run/RunControl.h"
#include "run/RunState.h"
#include "run/SecondCycleHooks.h"
#include "run/ZoneTable.h"

#include <chrono>
#include <functional>

namespace krn {

struct SecondCycleParts {
    FurnaceLink& link; // the status it follows and the requests it raises
    RunState& run;
    RunControl& runControl; // ends the run when another furnace answers after a lost link
    MessageLog& log;
    const MessageCatalogue& catalogue;
    std::function<const ProgParam&()> currentLayer; // the layer that runs
    SecondCycleHooks& hooks;
};

// The console's one-second cycle over a running program: it follows the furnace's zone, logs
// each zone once, records the curve, keeps the zones' offsets from their plan and tells the
// graph, the telemetry files and run control when their moment comes.
//
// Every change of the run is made before any hook is called: a hook may show a modal box, during
// which the next ticks arrive and must find the zone already shown, the recording already stopped
// and a repeating firing already restarting.
class SecondCycle {
public:
    static constexpr std::chrono::milliseconds kInterval{1000};

    explicit SecondCycle(const SecondCycleParts& parts);

    void Timer1secTimer();

    // The run ended while the console could not see its last zone: the zone's work is done now
    // (its text, the recording stopped, the run saved) without a zone line.
    void completeUnseenEnd();
    // A status reply came after the link was lost during the run: the run goes on with this
    // furnace, or ends on the console's side when another furnace answers.
    void linkRestored();

private:
    // What the hooks are to hear of this tick, in their order.
    struct Calls {
        bool totalScale = false;
        bool saveTelemetry = false;
        bool restart = false;
    };

    void countDown(bool paused);
    void followZone(RunKind kind, std::uint8_t zone, Calls& calls);
    void enterZone(const ZoneRow& row, Calls& calls);
    void finishRun(Calls& calls);
    void callHooks(const Calls& calls);
    RunSnapshot snapshot() const;

    SecondCycleParts m_parts;
};

} // namespace krn
