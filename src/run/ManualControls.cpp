#include "run/ManualControls.h"

namespace krn {

ManualControls::ManualControls(FurnaceLink& link, const RunState& run, ServiceOperation& operation,
                               RequestNotifier& notifier)
    : m_link(link)
    , m_run(run)
    , m_operation(operation)
    , m_notifier(notifier) {}

bool ManualControls::programRuns() const {
    return m_run.has(FiringRun) || m_run.has(PressingRun);
}

void ManualControls::send() {
    m_notifier.requestRaised();
}

void ManualControls::sbChamberOpenClick() {
    const FurnaceStatus& status = m_link.status();
    if (!programRuns() && !status.pumpOn() && status.vacuum < kOpenVacuumLimit)
        m_link.raise(Request::OpenChamber);
    m_link.raise(Request::Status);
    send();
}

void ManualControls::sbChamberCloseClick() {
    if (!programRuns())
        m_link.raise(Request::CloseChamber);
    m_link.raise(Request::Status);
    send();
}

void ManualControls::sbTemperatureClick() {
    if (programRuns())
        return;
    m_link.raise(Request::Heater);
    m_link.raise(Request::Status);
    send();
}

void ManualControls::sbPressureClick() {
    if (programRuns())
        return;
    m_link.raise(Request::Pump);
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
