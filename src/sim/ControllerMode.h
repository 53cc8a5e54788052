/*
 * Lists the modes the simulated controller can report, each enumerator holding the code sent on
 * the wire, together with a constexpr name lookup used for logs. Because the values are wire codes
 * and not a running count, they have gaps, and a reply byte maps back to a mode only when it
 * equals one of them.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace krn::sim {

// The furnace modes the controller reports; the values are the wire codes.
enum class ControllerMode : std::uint8_t {
    Support = 0, // idle, holding the support temperature
    Autotest = 10,
    DriveCalibration = 16,
    VacuumCalibration = 21,
    OverheatAdjustment = 22,
    Error = 26,
    ReperTuning = 27,
    ReperTest = 28,
    Finish = 30,
    Program = 32,
    Standby = 34,
    FanControl = 35,
    Night = 36,
    HeaterFiring = 37,
};

// A short English name for logs.
constexpr std::string_view modeName(ControllerMode mode) {
    switch (mode) {
    case ControllerMode::Support:
        return "support";
    case ControllerMode::Autotest:
        return "autotest";
    case ControllerMode::DriveCalibration:
        return "drive calibration";
    case ControllerMode::VacuumCalibration:
        return "vacuum calibration";
    case ControllerMode::OverheatAdjustment:
        return "overheat adjustment";
    case ControllerMode::Error:
        return "error";
    case ControllerMode::ReperTuning:
        return "reference-sensor tuning";
    case ControllerMode::ReperTest:
        return "reference-sensor test";
    case ControllerMode::Finish:
        return "finish";
    case ControllerMode::Program:
        return "program";
    case ControllerMode::Standby:
        return "stand-by";
    case ControllerMode::FanControl:
        return "fan control";
    case ControllerMode::Night:
        return "night";
    case ControllerMode::HeaterFiring:
        return "heater firing";
    }
    // A byte cast to ControllerMode that matches no enumerator falls through the switch and gets
    // this name.
    return "unknown";
}

} // namespace krn::sim
