// The furnace's side of FurnaceActions: each action on the part of the furnace that does it.
#include "run/Furnace.h"

namespace krn {

void Furnace::mmPortClick() {
    m_manualSelection.mmPortClick(true);
}

void Furnace::openChosenPort(const std::string& port) {
    // The search is stopped before the chosen port opens, so the two do not compete for the link.
    m_search.cancel();
    m_opener.openComPort(port);
}

void Furnace::portListingStarted() {
    m_session.portList.clear();
    // The search counts restart with each new port listing.
    m_poll.resetSearchCounts();
}

void Furnace::portsListed(const std::vector<std::string>& ports) {
    m_session.portList = ports;
}

void Furnace::enterNightMode() {
    // The chamber is closed before night mode is requested; nightModeUnsent stays true while
    // either request is pending.
    raise(Request::CloseChamber);
    raise(Request::NightMode);
}

void Furnace::leaveNightMode() {
    // A pending mode request is dropped so that it cannot follow the stop.
    m_link.withdraw(Request::Mode);
    raise(Request::Stop);
}

bool Furnace::nightModeUnsent() const {
    return m_link.isPending(Request::CloseChamber) || m_link.isPending(Request::NightMode);
}

void Furnace::readSettings() {
    raise(Request::Identify);
    raise(Request::ReadParameters);
}

void Furnace::setPairedSerialNumber(std::uint32_t serialNumber) {
    m_search.setPairedSerialNumber(serialNumber);
}

void Furnace::parametersAccepted(bool pressingPage) {
    // Nothing is raised unless a program of the page's kind is running.
    if (const auto request = editedProgramRequest(m_run, pressingPage))
        raise(*request);
}

// The curve goes with the layer it was recorded of, never with whatever is selected now.
void Furnace::mmSaveTmtClick() {
    // With no samples, the current names and layer are saved with an empty curve.
    if (m_run.samples.count() == 0) {
        m_console.SaveTelemetry({m_console.currentNames(), m_console.currentLayer(), {}, {}});
        return;
    }
    m_console.SaveTelemetry(
        {m_run.recordedNames, m_run.recordedLayer, m_run.zoneDelta, m_run.samples.values()});
}

void Furnace::adoptRecording(const RecordedTelemetry& recorded, const RunNames& names,
                             const ProgParam& layer) {
    // A loaded recording never replaces the curve of a running program.
    if (krn::programRuns(m_run))
        return;
    m_run.zoneDelta = recorded.zoneDelta;
    m_run.samples.adopt(recorded.samples);
    m_run.recordedNames = names;
    m_run.recordedLayer = layer;
}

void Furnace::unlockTelemetryView() {
    m_run.telemetryUnlocked = true;
}

} // namespace krn
