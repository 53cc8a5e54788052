#pragma once

#include "run/FurnaceActions.h"
#include "run/FurnaceView.h"

#include <string>
#include <vector>

namespace krn::test {

// A furnace seen only through its faces, for a window tested on its own: it keeps what the
// port choice writes and answers the port facts from its fields; every other action does nothing
// and every other fact is that of a furnace that never answered.
class FakeFurnaceFaces final : public FurnaceActions, public FurnaceView {
public:
    void sbChamberOpenClick() override {}
    void sbChamberCloseClick() override {}
    void sbTemperatureClick() override {}
    void sbPressureClick() override {}
    void sbRstClick() override {}
    void sbStartPrgClick() override {}
    void sbStopPrgClick() override {}
    void pauseProgram() override {}
    void standByAfterEnd() override {}
    void setCyclicTicked(bool) override {}
    void operatorActive() override {}
    void btnSendClick() override {}
    void mmPortClick() override {}
    void openChosenPort(const std::string&) override {}
    void portListingStarted() override {
        ports.clear();
        ++listingsStarted;
    }
    void portsListed(const std::vector<std::string>& listed) override { ports = listed; }
    void dialogPortChosen() override { lostLink = false; }
    void enterNightMode() override {}
    void leaveNightMode() override {}
    void readSettings() override {}
    void setPairedSerialNumber(std::uint32_t) override {}
    void parametersAccepted(bool) override {}
    void mmSaveTmtClick() override {}
    void adoptRecording(const RecordedTelemetry&, const RunNames&, const ProgParam&) override {}
    void unlockTelemetryView() override { m_run.telemetryUnlocked = true; }

    const FurnaceStatus& status() const override { return m_status; }
    FurnacePanel panel() const override { return FurnacePanel::Empty; }
    const RunState& run() const override { return m_run; }
    bool programRuns() const override { return false; }
    bool linkOpen() const override { return false; }
    bool furnaceAnswers() const override { return false; }
    bool heaterArgument() const override { return false; }
    bool standbyShown() const override { return false; }
    bool nightModeUnsent() const override { return false; }
    std::string packetErrorText() const override { return "PacketERR=0"; }
    bool portListShown() const override { return false; }
    const std::vector<std::string>& portList() const override { return ports; }
    bool reconnecting() const override { return lostLink; }
    std::vector<std::string> serialPorts() const override { return {}; }
    bool sendEnabled() const override { return true; }
    void watchSendEnabled(std::function<void()>) override {}

    std::vector<std::string> ports; // the console's port list as the dialog left it
    bool lostLink = false;          // the link was lost and is searched for again
    int listingsStarted = 0;

private:
    FurnaceStatus m_status;
    RunState m_run;
};

} // namespace krn::test
