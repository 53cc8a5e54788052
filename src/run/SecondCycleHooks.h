#pragma once

#include "programs/ProgParam.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace krn {

// The mass and layer a run was started from.
struct RunNames {
    std::string mass;
    std::string layer;
};

// What a finished run leaves to be saved: a copy, so that saving may take its time (and show a
// box) while the next run records.
struct RunSnapshot {
    RunNames names;
    ProgParam layer;
    std::array<std::int16_t, 9> zoneDelta{};
    std::vector<std::uint16_t> samples;
};

// What the one-second cycle asks of the graph, the telemetry files and run control.
class SecondCycleHooks {
public:
    virtual ~SecondCycleHooks() = default;
    // The graph fits its scale to the run's progress (a new zone).
    virtual void TotalScale() = 0;
    // The run has reached its last zone.
    virtual void SaveTelemetry(const RunSnapshot& run) = 0;
    // Both graphs repaint (each second of a run).
    virtual void repaintGraphs() = 0;
    // A repeating firing starts its next run.
    virtual void startNextCycle() = 0;
    // The names the running layer was started under.
    virtual RunNames runNames() const = 0;
};

} // namespace krn
