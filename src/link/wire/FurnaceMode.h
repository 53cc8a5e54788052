#pragma once

#include <cstdint>

namespace krn {

// The furnace's modes as its controller reports them (`ReadMode`); the values are the wire codes.
// A code outside this list is kept as it came and shown as its number. The simulator keeps its
// own list of the controller's modes, so that the tests between the two check both.
enum class FurnaceMode : std::uint8_t {
    Support = 0,             // idle, holding the support temperature
    Autotest = 10,           // the autotest window follows it
    DriveCalibration = 16,   // the drive calibration window follows it
    VacuumCalibration = 21,  // the vacuum calibration window follows it
    OverheatAdjustment = 22, // the overheat adjustment window follows it
    Error = 26,              // the console shows the error and ends its run
    Finish = 30,             // a program ended; the report may be printed
    Program = 32,            // a program runs, perhaps started on the furnace's own panel
    Standby = 34,            // the consoles turn grey until it ends
    FanControl = 35,         // shown by name only
    Night = 36,              // the work is to be taken out; the chamber opens
    HeaterFiring = 37,       // the heater firing window follows it
};

constexpr std::uint8_t code(FurnaceMode mode) {
    return static_cast<std::uint8_t>(mode);
}

} // namespace krn
