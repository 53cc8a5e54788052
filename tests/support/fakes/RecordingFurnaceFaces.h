/*
 * Implements both furnace interfaces over public fields. View methods read `furnace`, `runState`,
 * `open`, `answers` and `heater`. Most action methods append a fixed name to `actions`, and the
 * rest are empty. A test sets the fields, drives the console, then compares `actions` and the
 * fields.
 */
#pragma once

#include "run/FurnaceActions.h"
#include "run/FurnaceView.h"

#include <string>
#include <vector>

namespace krn::test {

// A furnace seen through its two faces whose facts the test sets. The actions a console asks
// for are recorded by name; the heater command inverts the heater bit at once, as a link that
// dispatches immediately does, and a start sets a run when `startSucceeds`.
class RecordingFurnaceFaces final : public FurnaceActions, public FurnaceView {
public:
    void sbChamberOpenClick() override { actions.emplace_back("open"); }
    void sbChamberCloseClick() override { actions.emplace_back("close"); }
    // Each click flips `heater`, so `heaterArgument` is true after one click and false again after
    // two.
    void sbTemperatureClick() override {
        actions.emplace_back("heater");
        heater = !heater;
    }
    void sbPressureClick() override { actions.emplace_back("pump"); }
    void sbRstClick() override { actions.emplace_back("reset"); }
    // "start" is recorded even when `startSucceeds` is false. In that case `runState` stays as it
    // was, so `programRuns` keeps its answer.
    void sbStartPrgClick() override {
        actions.emplace_back("start");
        if (startSucceeds)
            runState.set(FiringRun);
    }
    void sbStopPrgClick() override { actions.emplace_back("stop"); }
    void pauseProgram() override { actions.emplace_back("pause"); }
    void standByAfterEnd() override { actions.emplace_back("standby"); }
    // Writes into `runState` and records no action, as `unlockTelemetryView` does too.
    void setCyclicTicked(bool ticked) override { runState.cyclicTicked = ticked; }
    // These leave no trace, so a test cannot tell whether they were called.
    void operatorActive() override {}
    void btnSendClick() override {}
    void mmPortClick() override {}
    void openChosenPort(const std::string&) override {}
    void portListingStarted() override {}
    void portsListed(const std::vector<std::string>&) override {}
    void dialogPortChosen() override {}
    void enterNightMode() override {}
    void leaveNightMode() override {}
    void readSettings() override { actions.emplace_back("read settings"); }
    void setPairedSerialNumber(std::uint32_t) override {}
    void parametersAccepted(bool) override {}
    void mmSaveTmtClick() override {}
    void unlockTelemetryView() override { runState.telemetryUnlocked = true; }
    void adoptRecording(const RecordedTelemetry&, const RunNames&, const ProgParam&) override {}

    // `status` and `run` return references to the fields, so changes the test makes later are seen
    // through them.
    const FurnaceStatus& status() const override { return furnace; }
    FurnacePanel panel() const override { return FurnacePanel::Empty; }
    const RunState& run() const override { return runState; }
    // Derived from `runState`, so a test changes it by setting the run state, not a separate flag.
    bool programRuns() const override { return krn::programRuns(runState); }
    bool linkOpen() const override { return open; }
    bool furnaceAnswers() const override { return answers; }
    bool heaterArgument() const override { return heater; }
    bool standbyShown() const override { return runState.standbyShown; }
    bool nightModeUnsent() const override { return false; }
    // A fixed text, whatever the link did.
    std::string packetErrorText() const override { return "PacketERR=0"; }
    bool portListShown() const override { return false; }
    // `m_ports` is never filled, so this list is always empty.
    const std::vector<std::string>& portList() const override { return m_ports; }
    bool reconnecting() const override { return false; }
    std::vector<std::string> serialPorts() const override { return {}; }
    bool sendEnabled() const override { return true; }
    void watchSendEnabled(std::function<void()>) override {}

    FurnaceStatus furnace;
    RunState runState;
    bool open = true;
    bool answers = true;
    bool heater = false;
    bool startSucceeds = true;
    std::vector<std::string> actions;

private:
    std::vector<std::string> m_ports;
};

} // namespace krn::test
