#pragma once

#include "sim/ChamberDrive.h"
#include "sim/HeaterControl.h"
#include "sim/SimulatorConfig.h"
#include "sim/ThermalModel.h"
#include "sim/VacuumPump.h"

#include <cstdint>

namespace krn::sim {

// Everything physical in the furnace, stepped together: muffle, heater regulation, table drive,
// vacuum pump, press, cooling fan and pressure valve.
struct FurnaceHardware {
    explicit FurnaceHardware(const SimulatorConfig& config);

    void step(double seconds);

    // The status reply's state bits: chamber state, pump, vacuum system fault, heater, press,
    // low vacuum.
    std::uint8_t stateBits() const;
    bool heaterOn() const { return lastPower > 0.0; }
    double temperature() const { return thermal.temperature(); }

    ThermalModel thermal;
    HeaterControl heater;
    ChamberDrive chamber;
    VacuumPump pump;
    bool pressOn = false;
    bool coolerOn = false;
    bool pressValveOpen = false;
    // The vacuum alarms the controller reports; only a trainer raises them.
    bool vacuumFault = false;
    bool lowVacuum = false;
    // Units a trainer broke: they stop working until repaired, and the procedures that need
    // them fail.
    bool heaterBroken = false;
    bool pumpBroken = false;
    bool driveBroken = false;
    double lastPower = 0.0;
    double heaterOnSeconds = 0.0;
};

} // namespace krn::sim
