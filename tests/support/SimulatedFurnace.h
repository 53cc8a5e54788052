#pragma once

#include "link/wire/LinkFrame.h"
#include "sim/FurnaceSimulator.h"
#include "support/WireBytes.h"
#include "support/fakes/FurnaceEnd.h"

#include <chrono>

namespace krn::test {

inline sim::SimulatorConfig unpacedSimulator() {
    sim::SimulatorConfig config;
    config.timing.paced = false;
    return config;
}

// An unpaced simulator of a furnace model (23 fires, 24 also presses).
inline sim::SimulatorConfig unpacedSimulator(std::uint8_t modelCode) {
    sim::SimulatorConfig config = unpacedSimulator();
    config.identity.modelCode = modelCode;
    return config;
}

// The in-process simulator behind a port, its time running with the console's clock.
class SimulatedFurnace final : public FurnaceEnd {
public:
    explicit SimulatedFurnace(const sim::SimulatorConfig& config)
        : simulator(config) {}

    Bytes command(const LinkFrame& frame) override {
        simulator.receive(encodeFrame(frame));
        simulator.advance(sim::SimDuration{0});
        return simulator.takeOutput();
    }
    Bytes elapse(std::chrono::milliseconds step) override {
        simulator.advance(step);
        return simulator.takeOutput();
    }

    sim::FurnaceSimulator simulator;
};

} // namespace krn::test
