/*
 * Steps the physical units in a fixed order each slice and packs their state into the status
 * reply's flag byte. The heater's power is computed from the chamber and fan state of this slice
 * and then fed to the thermal model.
 */
#include "sim/FurnaceHardware.h"

namespace krn::sim {

namespace {
constexpr std::uint8_t kPumpBit = 0x08;
constexpr std::uint8_t kVacuumFaultBit = 0x10;
constexpr std::uint8_t kHeaterBit = 0x20;
constexpr std::uint8_t kPressBit = 0x40;
constexpr std::uint8_t kLowVacuumBit = 0x80;
} // namespace

FurnaceHardware::FurnaceHardware(const SimulatorConfig& config)
    : thermal(config.thermal)
    , chamber(config.drive)
    , pump(config.pump) {}

void FurnaceHardware::step(double seconds) {
    // A broken drive leaves the chamber where it is.
    if (!driveBroken)
        chamber.step(seconds);
    // A broken pump runs but draws no vacuum, as if the chamber leaked.
    pump.step(seconds, chamber.sealed() && !pumpBroken);
    heater.advance(seconds);
    // A broken heater delivers zero power, so heaterOn() reports false and no on-time is counted.
    lastPower = heaterBroken ? 0.0 : heater.power(thermal, chamber.closedFraction(), coolerOn);
    thermal.step(seconds, lastPower, chamber.closedFraction(), coolerOn);
    if (lastPower > 0.0)
        heaterOnSeconds += seconds;
}

std::uint8_t FurnaceHardware::stateBits() const {
    // The result starts from the chamber state's value, and flags from 0x08 upward are OR'd onto
    // it.
    auto bits = static_cast<std::uint8_t>(chamber.state());
    if (pump.on())
        bits |= kPumpBit;
    if (vacuumFault)
        bits |= kVacuumFaultBit;
    if (heaterOn())
        bits |= kHeaterBit;
    // The press bit is set when either the press is on or the pressure valve is open.
    if (pressOn || pressValveOpen)
        bits |= kPressBit;
    if (lowVacuum)
        bits |= kLowVacuumBit;
    return bits;
}

} // namespace krn::sim
