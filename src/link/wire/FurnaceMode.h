#pragma once

#include <cstdint>

namespace krn {

// The furnace's modes as its controller reports them (`ReadMode`); the values are the wire codes.
// A code outside this list is kept as it came and shown as its number.
enum class FurnaceMode : std::uint8_t {
    Support = 0, // idle, holding the support temperature
    Autotest = 10,
    DriveCalibration = 16,
    VacuumCalibration = 21,
    OverheatAdjustment = 22,
    Error = 26,
    Finish = 30,
    Program = 32,
    Standby = 34,
    FanControl = 35,
    Night = 36,
    HeaterFiring = 37,
};

constexpr std::uint8_t code(FurnaceMode mode) {
    return static_cast<std::uint8_t>(mode);
}

} // namespace krn
