/*
 * Holds each service procedure as a fixed table of phases, and procedurePhases hands out the table
 * for a procedure kind. Each phase pairs the step number the console is shown with a PhaseAction,
 * and its value, rate and seconds are read as the header notes for that action. A value left out
 * of a table entry stays 0, so for example a CoolFor without value 1 runs without the fan. The
 * tables are constexpr arrays with static storage, so the returned spans never dangle.
 */
#include "sim/ServiceProcedures.h"

#include <array>

namespace krn::sim {

namespace {

using enum PhaseAction;

// Autotest: open, close, heater, vacuum (with the heater still on), cooling (venting the
// vacuum as it goes), then the result.
constexpr std::array kAutotest{
    ProcedurePhase{1, OpenChamber},
    ProcedurePhase{2, CloseChamber},
    ProcedurePhase{3, HeaterTest, 10.0, 0.0, 45.0},
    ProcedurePhase{4, PumpDown, 80.0, 0.0, 90.0},
    ProcedurePhase{5, CoolFor, 1.0, 0.0, 60.0},
    ProcedurePhase{6, HoldFor, 0.0, 0.0, 3.0},
    ProcedurePhase{7, Finish},
};

// Opening first puts the table down, so MeasureClosing times a close from there and MeasureOpening
// times the way back.
constexpr std::array kDriveCalibration{
    ProcedurePhase{1, OpenChamber},
    ProcedurePhase{2, MeasureClosing},
    ProcedurePhase{3, MeasureOpening},
    ProcedurePhase{4, Finish},
};

// The pump has 120 s to reach 95 %, the vacuum is held 10 s before the sensor offset is stored,
// and the chamber is vented before the finish.
constexpr std::array kVacuumCalibration{
    ProcedurePhase{1, CloseChamber},
    ProcedurePhase{2, PumpDown, 95.0, 0.0, 120.0},
    ProcedurePhase{3, MeasureVacuum, 0.0, 0.0, 10.0},
    ProcedurePhase{4, Vent},
    ProcedurePhase{5, Finish},
};

// Heats to 900 °C at full power (rate 0), holds a minute, sweeps the overheat value down, holds 20
// s, then cools 30 s without the fan.
constexpr std::array kOverheatAdjustment{
    ProcedurePhase{1, CloseChamber},
    ProcedurePhase{2, HeatTo, 900.0, 0.0},
    ProcedurePhase{3, HoldFor, 0.0, 0.0, 60.0},
    ProcedurePhase{4, SweepOverheat},
    ProcedurePhase{5, HoldFor, 0.0, 0.0, 20.0},
    ProcedurePhase{6, CoolFor, 0.0, 0.0, 30.0},
    ProcedurePhase{7, Finish},
};

// The first firing of a new heater: about five and a half hours, then its end is shown until
// the console stops it.
constexpr std::array kHeaterFiring{
    ProcedurePhase{1, OpenChamber},
    ProcedurePhase{2, HoldFor, 0.0, 0.0, 30.0},
    ProcedurePhase{3, HoldAt, 200.0, 0.0, 3600.0},
    ProcedurePhase{4, CloseChamber},
    ProcedurePhase{5, HeatTo, 1000.0, 50.0},
    ProcedurePhase{6, HoldFor, 0.0, 0.0, 4 * 3600.0},
    ProcedurePhase{7, CoolTo, 400.0},
    ProcedurePhase{8, OpenChamber},
    ProcedurePhase{10, HoldFor, 0.0, 0.0, 5.0},
    ProcedurePhase{11, AwaitStop},
};

// Shared by ReperTuning and ReperTest: heats at 30 °C/min until the reference sensor triggers,
// then cools a minute without the fan.
constexpr std::array kReperRun{
    ProcedurePhase{1, CloseChamber},
    ProcedurePhase{2, FindReper, 0.0, 30.0},
    ProcedurePhase{3, CoolFor, 0.0, 0.0, 60.0},
    ProcedurePhase{4, Finish},
};

} // namespace

// Returns a view of a static table, which the caller may keep for as long as it runs the
// procedure.
std::span<const ProcedurePhase> procedurePhases(ProcedureKind kind) {
    switch (kind) {
    case ProcedureKind::Autotest:
        return kAutotest;
    case ProcedureKind::DriveCalibration:
        return kDriveCalibration;
    case ProcedureKind::VacuumCalibration:
        return kVacuumCalibration;
    case ProcedureKind::OverheatAdjustment:
        return kOverheatAdjustment;
    case ProcedureKind::HeaterFiring:
        return kHeaterFiring;
    case ProcedureKind::ReperTuning:
    case ProcedureKind::ReperTest:
        return kReperRun;
    }
    // Reached only with a value outside the enumerators, which is then run as an Autotest.
    return kAutotest;
}

} // namespace krn::sim
