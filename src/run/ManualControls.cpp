/*
 * Turns the standard console's manual buttons into link requests: each handler checks for a
 * running firing or pressing program, raises its action through raiseAction, adds a status read
 * where it applies, and calls send so the notifier has the link send at once.
 */
#include "run/ManualControls.h"

namespace krn {

ManualControls::ManualControls(FurnaceLink& link, RunState& run, ServiceOperation& operation,
                               RequestNotifier& notifier)
    : m_link(link)
    , m_run(run)
    , m_operation(operation)
    , m_notifier(notifier) {}

bool ManualControls::programRuns() const {
    return m_run.has(FiringRun) || m_run.has(PressingRun);
}

void ManualControls::raiseAction(Request request) {
    if (m_link.isOpen())
        m_link.raise(request);
}

void ManualControls::send() {
    m_notifier.requestRaised();
}

void ManualControls::sbChamberOpenClick() {
    const FurnaceStatus& status = m_link.status();
    // A program, a running pump or vacuum of 3 or more refuses the opening: vacuum 2 with the pump
    // off opens, 3 does not. The status read and idle reset happen either way.
    if (!programRuns() && !status.pumpOn() && status.vacuum < kOpenVacuumLimit)
        raiseAction(Request::OpenChamber);
    m_link.raise(Request::Status);
    m_run.idleSeconds = 0;
    send();
}

void ManualControls::sbChamberCloseClick() {
    if (!programRuns())
        raiseAction(Request::CloseChamber);
    m_link.raise(Request::Status);
    m_run.idleSeconds = 0;
    send();
}

// While a program runs, nothing is raised, not even the status read.
void ManualControls::sbTemperatureClick() {
    if (programRuns())
        return;
    raiseAction(Request::Heater);
    m_link.raise(Request::Status);
    send();
}

void ManualControls::sbPressureClick() {
    if (programRuns())
        return;
    raiseAction(Request::Pump);
    m_link.raise(Request::Status);
    send();
}

void ManualControls::sbRstClick() {
    if (programRuns())
        return;
    m_link.raise(Request::Stop);
    m_operation.set(ServiceOp::None);
    send();
}

} // namespace krn
