#pragma once

#include "link/wire/FurnaceLink.h"
#include "link/wire/RequestNotifier.h"
#include "run/RunState.h"
#include "service/ServiceOperation.h"

namespace krn {

// The standard console's manual furnace buttons. Each raises its own request when it is allowed
// and, for the chamber, heater and pump, always a status read, so the button's effect shows at
// once. Nothing manual is done while a program runs, and no action is asked for while no link is
// open: it would wait and act on whichever furnace is connected later. The chamber buttons count
// as the operator's activity: the idle count starts again.
class ManualControls {
public:
    // Opening is refused while the chamber holds vacuum (3 % or more) or the pump runs.
    static constexpr std::uint8_t kOpenVacuumLimit = 3;

    ManualControls(FurnaceLink& link, RunState& run, ServiceOperation& operation,
                   RequestNotifier& notifier);

    void sbChamberOpenClick();
    void sbChamberCloseClick();
    void sbTemperatureClick(); // the heater button `sbMnlHeat`
    void sbPressureClick();    // the pump button `sbMnlPump`
    void sbRstClick();

private:
    bool programRuns() const;
    void raiseAction(Request request);
    void send();

    FurnaceLink& m_link;
    RunState& m_run;
    ServiceOperation& m_operation;
    RequestNotifier& m_notifier;
};

} // namespace krn
