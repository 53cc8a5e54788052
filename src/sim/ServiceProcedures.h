#pragma once

#include <cstdint>
#include <span>

namespace krn::sim {

// The procedures the controller runs by itself once started.
enum class ProcedureKind : std::uint8_t {
    Autotest,
    DriveCalibration,
    VacuumCalibration,
    OverheatAdjustment,
    HeaterFiring,
    ReperTuning,
    ReperTest,
};

// What one phase of a procedure does; `value`, `rate` and `seconds` are read as noted.
enum class PhaseAction : std::uint8_t {
    OpenChamber,    // table down at full speed, done when down
    CloseChamber,   // table up, done when closed
    MeasureClosing, // as CloseChamber, and stores the closing time and pulses
    MeasureOpening, // as OpenChamber, and stores the opening time and pulses
    HeatTo,         // heater to `value` °C at `rate` °C/min (0: full power), done on arrival
    HoldAt,         // heater holding `value` °C for `seconds`
    HoldFor,        // everything stays as it is for `seconds`
    HeaterTest,     // full power for `seconds`; a rise below `value` °C is a heater fault
    PumpDown,       // pump on until `value` %; not reached in `seconds` is a vacuum fault
    MeasureVacuum,  // holds the vacuum for `seconds`, then stores the vacuum sensor offset
    Vent,           // pump off, done once the vacuum is gone
    CoolFor,        // heater off for `seconds`; `value` 1 runs the fan
    CoolTo,         // heater off until `value` °C
    SweepOverheat,  // the overheat value steps down once a second to this furnace's threshold
    FindReper,      // heats at `rate` until the reference sensor triggers; stores its readings
    Finish,         // the procedure is complete
    AwaitStop,      // done: everything stays as it is, the time still counting, until stopped
};

struct ProcedurePhase {
    std::uint8_t step; // reported to the console while the phase runs
    PhaseAction action;
    double value = 0.0;
    double rate = 0.0;
    double seconds = 0.0;
};

// The phases of a procedure, ending with a Finish phase or one that waits for the stop.
std::span<const ProcedurePhase> procedurePhases(ProcedureKind kind);

} // namespace krn::sim
