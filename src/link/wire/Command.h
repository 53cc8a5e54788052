#pragma once

#include <cstdint>

namespace krn {

// The controller's command codes. A reply carries the code of the command it answers.
enum class Command : std::uint8_t {
    Identify = 1,
    StopMode = 2,
    ReadStatus = 3,
    ReadSupportTemperature = 4,
    WriteSupportTemperature = 5,
    SendOldLayerRecord = 6,
    SendOldBlockB = 8,
    SendOldBlockA = 9,
    DriveChamber = 10,
    SwitchHeater = 11,
    SwitchPump = 12,
    SetPressValve = 13,
    ReadClock = 15,
    SetClock = 16,
    PauseProgram = 17,
    SetCooler = 20,
    StartReperTuning = 39,
    RunReperTest = 40,
    StartVacuumCalibration = 42,
    ReadVacuumCalibration = 43,
    StartDriveCalibration = 44,
    ReadDriveCalibration = 45,
    StartAutotest = 46,
    ReadAutotestProgress = 47,
    ReadReperProgress = 48,
    ReadControllerParams = 51,
    WriteControllerParams = 52,
    ReadAdcMeasures = 55,
    ReadZoneTime = 56,
    ReadAmbientTemperature = 57,
    SendFiringProgramAndStart = 62,
    SendFiringProgram = 63,
    SendPressingProgramAndStart = 64,
    SendPressingProgram = 65,
    ReadRemainingTime = 70,
    EconomyMode = 72,
    ContinuePressing = 73,
    StartOverheatAdjustment = 74,
    ReadProcedureProgress = 75,
    NightMode = 76,
    StandBy = 78,
    StartHeaterFiring = 86,
    ReadMode = 99,
    SendMassNames = 110,
    SendLayerNames = 111,
    SendLayerRecord = 112,
};

constexpr std::uint8_t code(Command command) {
    return static_cast<std::uint8_t>(command);
}

// The program transfers answered by one acknowledgement byte.
constexpr bool isTransferCommand(std::uint8_t command) {
    switch (static_cast<Command>(command)) {
    case Command::SendOldLayerRecord:
    case Command::SendOldBlockB:
    case Command::SendOldBlockA:
    case Command::SendMassNames:
    case Command::SendLayerNames:
    case Command::SendLayerRecord:
        return true;
    default:
        return false;
    }
}

// Commands whose payload the program transfers provide and whose one-byte replies they take:
// the library transfers and the step programs.
constexpr bool isProgrammingCommand(std::uint8_t command) {
    if (isTransferCommand(command))
        return true;
    switch (static_cast<Command>(command)) {
    case Command::SendFiringProgramAndStart:
    case Command::SendFiringProgram:
    case Command::SendPressingProgramAndStart:
    case Command::SendPressingProgram:
        return true;
    default:
        return false;
    }
}

} // namespace krn
