#pragma once

#include "programs/ProgramFiles.h"
#include "run/RunState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace krn {

// What an operator can make one furnace do: the manual buttons, the send button, the choice of
// its port, night mode, pairing and fresh settings. Each raises its requests on the furnace's
// link, which sends them as soon as it is free.
class FurnaceActions {
public:
    virtual ~FurnaceActions() = default;

    virtual void sbChamberOpenClick() = 0;
    virtual void sbChamberCloseClick() = 0;
    virtual void sbTemperatureClick() = 0; // `sbMnlHeat`
    virtual void sbPressureClick() = 0;    // `sbMnlPump`
    virtual void sbRstClick() = 0;
    // Start sends the selected layer and starts it; Stop asks before it aborts a run.
    virtual void sbStartPrgClick() = 0;
    virtual void sbStopPrgClick() = 0;
    // The furnace's own pause key: pauses a running program, or resumes a paused one.
    virtual void pauseProgram() = 0;
    // The furnace goes to stand-by when the running program ends.
    virtual void standByAfterEnd() = 0;
    // The cyclic box (`cbCycleProg`) of either console.
    virtual void setCyclicTicked(bool ticked) = 0;
    // The mouse or a key over either console: the chamber is not left alone.
    virtual void operatorActive() = 0;
    // Transfers the program library to the controller.
    virtual void btnSendClick() = 0;

    // "Выбор порта": the port dialog, after the log line.
    virtual void mmPortClick() = 0;
    // The operator picked a port from the console's own list: a search still trying ports
    // ends, so it cannot take the port over.
    virtual void openChosenPort(const std::string& port) = 0;
    // The port dialog lists the ports afresh: the poll cycle's counts towards a search start
    // again and the list is empty until the ports arrive.
    virtual void portListingStarted() = 0;
    virtual void portsListed(const std::vector<std::string>& ports) = 0;
    // The operator chose a port in the dialog: its lost-link notice has been seen.
    virtual void dialogPortChosen() = 0;

    // Yes to night mode: the chamber closes, then the furnace goes to night mode.
    virtual void enterNightMode() = 0;
    // The furnace is seen in night mode: Stop ends it, and no mode read is left waiting.
    virtual void leaveNightMode() = 0;
    // The settings windows work on fresh values: identity and parameter block, as a new link.
    virtual void readSettings() = 0;
    // The operator paired the console with another furnace (0: any furnace).
    virtual void setPairedSerialNumber(std::uint32_t serialNumber) = 0;
    // A page of parameters passed its range test: the running program of that kind follows it.
    virtual void parametersAccepted(bool pressingPage) = 0;
    // "SaveTmt", at any time: the recorded curve with the layer it was recorded of, or the
    // selected layer when nothing was recorded, goes to a telemetry file.
    virtual void mmSaveTmtClick() = 0;
    // A program or telemetry file was opened: its recording (none for a program file) becomes
    // the recorded curve, with the layer and names it was opened as. Not while a program runs.
    virtual void adoptRecording(const RecordedTelemetry& recorded, const RunNames& names,
                                const ProgParam& layer) = 0;
    // The telemetry password was given: the recorded curve may be shown until the program ends.
    virtual void unlockTelemetryView() = 0;

protected:
    FurnaceActions() = default;
    FurnaceActions(const FurnaceActions&) = default;
    FurnaceActions& operator=(const FurnaceActions&) = default;
};

} // namespace krn
