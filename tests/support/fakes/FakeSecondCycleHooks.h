#pragma once

#include "run/SecondCycleHooks.h"

#include <functional>
#include <vector>

namespace krn::test {

// Counts what the one-second cycle asks for and keeps every saved run. A test may act while a
// call lasts (`whileSaving`, `whileRestarting`), as when the real call shows a modal box.
class FakeSecondCycleHooks final : public SecondCycleHooks {
public:
    void TotalScale() override { ++totalScales; }
    void SaveTelemetry(const RunSnapshot& run) override {
        saved.push_back(run);
        if (whileSaving)
            whileSaving();
    }
    void repaintGraphs() override { ++repaints; }
    void startNextCycle() override {
        ++restarts;
        if (whileRestarting)
            whileRestarting();
    }
    RunNames runNames() const override { return names; }

    int totalScales = 0;
    int repaints = 0;
    int restarts = 0;
    std::vector<RunSnapshot> saved;
    RunNames names{"Mass", "Layer"};
    std::function<void()> whileSaving;
    std::function<void()> whileRestarting;
};

} // namespace krn::test
