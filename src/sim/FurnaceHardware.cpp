#include "sim/FurnaceHardware.h"

namespace krn::sim {

namespace {
constexpr std::uint8_t pumpBit = 0x08;
constexpr std::uint8_t heaterBit = 0x20;
constexpr std::uint8_t pressBit = 0x40;
} // namespace

FurnaceHardware::FurnaceHardware(const SimulatorConfig& config)
    : thermal(config.thermal)
    , chamber(config.drive)
    , pump(config.pump) {}

void FurnaceHardware::step(double seconds) {
    chamber.step(seconds);
    pump.step(seconds, chamber.sealed());
    heater.advance(seconds);
    lastPower = heater.power(thermal, chamber.closedFraction(), coolerOn);
    thermal.step(seconds, lastPower, chamber.closedFraction(), coolerOn);
    if (lastPower > 0.0)
        heaterOnSeconds += seconds;
}

std::uint8_t FurnaceHardware::stateBits() const {
    auto bits = static_cast<std::uint8_t>(chamber.state());
    if (pump.on())
        bits |= pumpBit;
    if (heaterOn())
        bits |= heaterBit;
    if (pressOn || pressValveOpen)
        bits |= pressBit;
    return bits;
}

} // namespace krn::sim
