/*
 * Lists every request the console can make, and a table that gives each one its command, its
 * default argument, how the argument is found when sent, and whether sending clears it. The enum's
 * order is its order of precedence, because RequestSet keeps one bit per enum value and sends the
 * lowest set bit first. The table is indexed by the enum value, so each row must sit at its
 * request's position. The same command can serve two requests with different fixed arguments, as
 * the chamber and economy rows show.
 */
#pragma once

#include "link/wire/Command.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace krn {

// Every request the console can make of the furnace, in order of precedence: when several
// are pending the first one in this list is sent first.
enum class Request : std::uint8_t {
    // Bit 0 of the pending mask, so this request goes before every other one that is pending.
    MassNameChunk,
    LayerNameChunk,
    OldBlockAChunk,
    LayerRecord,
    OldBlockBChunk,
    OldLayerRecord,
    // OpenChamber and CloseChamber both send DriveChamber, with 2 and 1. The Chamber rule turns
    // either into 0 while the chamber moves.
    OpenChamber,
    CloseChamber,
    // The table's 0 is not used. The argument comes from the stored heater bit.
    Heater,
    Pump,
    FiringProgramAndStart,
    FiringProgram,
    PressingProgramAndStart,
    PressingProgram,
    ContinuePressing,
    Clock,
    SetClock,
    Pause,
    DriveCalibrationProgress,
    DriveCalibration,
    ReperTuning,
    ReperTest,
    ReperProgress,
    ReadParameters,
    WriteParameters,
    Adc,
    Ambient,
    Cooler,
    PressValve,
    Identify,
    ZoneTime,
    RemainingTime,
    // SetEconomy and ReadEconomy both send EconomyMode: SetEconomy's row has argument 0 and
    // ReadEconomy's row has 0x80.
    SetEconomy,
    ReadEconomy,
    OverheatAdjustment,
    ProcedureProgress,
    HeaterFiring,
    StandBy,
    NightMode,
    ReadSupportTemperature,
    WriteSupportTemperature,
    VacuumCalibration,
    VacuumCalibrationProgress,
    Autotest,
    AutotestProgress,
    Mode,
    // Status and Stop have the lowest precedence, so they go out only when nothing else is
    // pending.
    Status,
    // Must stay last, because kRequestCount is worked out from it.
    Stop,
};

// 48 requests. The count must stay at 64 or below, because RequestSet keeps them in one 64-bit
// mask.
inline constexpr std::size_t kRequestCount = static_cast<std::size_t>(Request::Stop) + 1;

// How the one-byte argument of a request is found when it is sent.
enum class ArgumentRule : std::uint8_t {
    Fixed,        // the table's value
    Chamber,      // 0 (stop) while the chamber moves, else the table's value
    HeaterToggle, // a stored bit inverted on every heater command, the first one sending 1
    Given,        // the value given when the request was raised
};

struct RequestInfo {
    Command command;
    std::uint8_t argument;
    ArgumentRule rule;
    // True only for MassNameChunk, LayerNameChunk and LayerRecord. These chunked transfers
    // withdraw their own requests.
    bool stays; // not cleared when sent: the replies decide when the request ends
};

// Row n belongs to the request whose enum value is n. For example, row 8 is Heater's SwitchHeater.
inline constexpr std::array<RequestInfo, kRequestCount> kRequestTable{{
    {Command::SendMassNames, 0, ArgumentRule::Fixed, true},
    {Command::SendLayerNames, 0, ArgumentRule::Fixed, true},
    {Command::SendOldBlockA, 0, ArgumentRule::Fixed, false},
    {Command::SendLayerRecord, 0, ArgumentRule::Fixed, true},
    {Command::SendOldBlockB, 0, ArgumentRule::Fixed, false},
    {Command::SendOldLayerRecord, 0, ArgumentRule::Fixed, false},
    {Command::DriveChamber, 2, ArgumentRule::Chamber, false},
    {Command::DriveChamber, 1, ArgumentRule::Chamber, false},
    {Command::SwitchHeater, 0, ArgumentRule::HeaterToggle, false},
    {Command::SwitchPump, 2, ArgumentRule::Fixed, false},
    {Command::SendFiringProgramAndStart, 0, ArgumentRule::Fixed, false},
    {Command::SendFiringProgram, 0, ArgumentRule::Fixed, false},
    {Command::SendPressingProgramAndStart, 0, ArgumentRule::Fixed, false},
    {Command::SendPressingProgram, 0, ArgumentRule::Fixed, false},
    {Command::ContinuePressing, 0, ArgumentRule::Fixed, false},
    {Command::ReadClock, 0, ArgumentRule::Fixed, false},
    {Command::SetClock, 0, ArgumentRule::Fixed, false},
    {Command::PauseProgram, 3, ArgumentRule::Fixed, false},
    {Command::ReadDriveCalibration, 0, ArgumentRule::Fixed, false},
    {Command::StartDriveCalibration, 0, ArgumentRule::Fixed, false},
    {Command::StartReperTuning, 0, ArgumentRule::Fixed, false},
    {Command::RunReperTest, 0, ArgumentRule::Fixed, false},
    {Command::ReadReperProgress, 0, ArgumentRule::Fixed, false},
    {Command::ReadControllerParams, 0, ArgumentRule::Fixed, false},
    {Command::WriteControllerParams, 0, ArgumentRule::Fixed, false},
    {Command::ReadAdcMeasures, 0, ArgumentRule::Fixed, false},
    {Command::ReadAmbientTemperature, 0, ArgumentRule::Fixed, false},
    {Command::SetCooler, 0, ArgumentRule::Given, false},
    {Command::SetPressValve, 0, ArgumentRule::Given, false},
    {Command::Identify, 0, ArgumentRule::Fixed, false},
    {Command::ReadZoneTime, 0, ArgumentRule::Fixed, false},
    {Command::ReadRemainingTime, 0, ArgumentRule::Fixed, false},
    {Command::EconomyMode, 0, ArgumentRule::Fixed, false},
    {Command::EconomyMode, 0x80, ArgumentRule::Fixed, false},
    {Command::StartOverheatAdjustment, 0, ArgumentRule::Fixed, false},
    {Command::ReadProcedureProgress, 0, ArgumentRule::Fixed, false},
    {Command::StartHeaterFiring, 0, ArgumentRule::Fixed, false},
    {Command::StandBy, 0, ArgumentRule::Fixed, false},
    {Command::NightMode, 0, ArgumentRule::Fixed, false},
    {Command::ReadSupportTemperature, 0, ArgumentRule::Fixed, false},
    {Command::WriteSupportTemperature, 0, ArgumentRule::Fixed, false},
    {Command::StartVacuumCalibration, 0, ArgumentRule::Fixed, false},
    {Command::ReadVacuumCalibration, 0, ArgumentRule::Fixed, false},
    {Command::StartAutotest, 0, ArgumentRule::Fixed, false},
    {Command::ReadAutotestProgress, 0, ArgumentRule::Fixed, false},
    {Command::ReadMode, 0, ArgumentRule::Fixed, false},
    {Command::ReadStatus, 0, ArgumentRule::Fixed, false},
    {Command::StopMode, 0, ArgumentRule::Fixed, false},
}};

// Not bounds-checked: request must be one of the listed values.
constexpr const RequestInfo& requestInfo(Request request) {
    return kRequestTable[static_cast<std::size_t>(request)];
}

} // namespace krn
