#pragma once

#include "link/wire/FurnaceLink.h"
#include "run/ManualControls.h"
#include "run/RunState.h"

#include <cstdint>

namespace krn {

// Closes the chamber of a furnace left alone: after five minutes without the operator and with
// no service operation followed, the chamber closes as if the Close button had been pressed, so
// the hot chamber does not stand open.
class IdleClose {
public:
    // Seconds of idling after which the chamber closes; the count then starts again.
    static constexpr std::uint16_t kIdleLimit = 299;

    IdleClose(const FurnaceLink& link, RunState& run, ManualControls& manual);

    // Called each second; `operationIdle`: no service operation is followed.
    void tick(bool operationIdle);
    // The operator moved the mouse or pressed a key over either console.
    void activity();

private:
    const FurnaceLink& m_link;
    RunState& m_run;
    ManualControls& m_manual;
};

} // namespace krn
