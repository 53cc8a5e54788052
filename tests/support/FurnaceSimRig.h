#pragma once

#include "link/supervision/FurnaceSearch.h"
#include "support/FurnaceRig.h"
#include "support/SimulatedFurnace.h"

namespace krn::test {

// The real Furnace with the simulated controller behind "COM1".
class FurnaceSimRig : public FurnaceRig {
public:
    explicit FurnaceSimRig(const sim::SimulatorConfig& config = unpacedSimulator())
        : controller(config) {
        ports.serialPorts.emplace_back("COM1", &controller);
        livingFurnaces.push_back(&controller);
    }

    // The console's start-up search finds the simulator behind COM1.
    void startUp() {
        furnace.startUp(0);
        runFor(FurnaceSearch::kProbeWait + milliseconds(10));
    }

    SimulatedFurnace controller;
    sim::FurnaceSimulator& simulator = controller.simulator;
};

} // namespace krn::test
