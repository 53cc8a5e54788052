#pragma once

#include "programs/EndProgramSettings.h"
#include "programs/ProgParam.h"
#include "run/SecondCycleHooks.h"

#include <cstdint>
#include <optional>
#include <string>

namespace krn {

// What running a program needs of the consoles: the selected layer and its names, the
// questions only a window can ask, and the graph and telemetry that follow the run.
class RunConsole {
public:
    virtual ~RunConsole() = default;

    // The layer a start sends; the lists are locked while it runs, so it stays the same.
    virtual const ProgParam& currentLayer() const = 0;
    virtual RunNames currentNames() const = 0;
    // False when a parameter field holds a value out of range: the field says so and nothing
    // starts, as the stored value is not what the operator sees.
    virtual bool mayLeaveLayer() = 0;
    // The cyclic box's number of runs as typed; nothing when the operator cancels.
    virtual std::optional<std::string> askCycleCount() = 0;
    // The field of parameter `index` of the layer's kind takes the focus (a broken rule).
    virtual void focusParameter(std::uint8_t index) = 0;
    // The quick console's pop-up hint `number`.
    virtual void showPopupHint(std::uint8_t number) = 0;
    // A program starts: the consoles leave the night mode's grey.
    virtual void programStarting() = 0;
    // The sound the logged-in user chose for the end of a program, as it can be played now.
    virtual EndSound endSound() const = 0;

    // The graph fits its scale to the run's progress, and repaints.
    virtual void TotalScale() = 0;
    virtual void repaintGraphs() = 0;
    // The run has reached its last zone.
    virtual void SaveTelemetry(const RunSnapshot& run) = 0;

protected:
    RunConsole() = default;
    RunConsole(const RunConsole&) = default;
    RunConsole& operator=(const RunConsole&) = default;
};

} // namespace krn
