#pragma once

#include "sim/FurnaceController.h"
#include "sim/SimulatorConfig.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace krn::sim {

// Command codes the controller understands. The simulator keeps its own copy instead of sharing
// the console's krn::Command: the scenario tests run the console against the simulator, so a
// wrong code on either side shows up there as a failed exchange instead of being shared silently.
namespace command {
inline constexpr std::uint8_t kIdentify = 1;
inline constexpr std::uint8_t kStopMode = 2;
inline constexpr std::uint8_t kReadStatus = 3;
inline constexpr std::uint8_t kReadSupportTemperature = 4;
inline constexpr std::uint8_t kWriteSupportTemperature = 5;
inline constexpr std::uint8_t kOldLayerRecord = 6;
inline constexpr std::uint8_t kOldLayerBlock = 8;
inline constexpr std::uint8_t kOldMassBlock = 9;
inline constexpr std::uint8_t kDriveChamber = 10;
inline constexpr std::uint8_t kSwitchHeater = 11;
inline constexpr std::uint8_t kSwitchPump = 12;
inline constexpr std::uint8_t kSetPressValve = 13;
inline constexpr std::uint8_t kReadClock = 15;
inline constexpr std::uint8_t kSetClock = 16;
inline constexpr std::uint8_t kPauseProgram = 17;
inline constexpr std::uint8_t kSetCooler = 20;
inline constexpr std::uint8_t kStartReperTuning = 39;
inline constexpr std::uint8_t kRunReperTest = 40;
inline constexpr std::uint8_t kStartVacuumCalibration = 42;
inline constexpr std::uint8_t kReadVacuumCalibration = 43;
inline constexpr std::uint8_t kStartDriveCalibration = 44;
inline constexpr std::uint8_t kReadDriveCalibration = 45;
inline constexpr std::uint8_t kStartAutotest = 46;
inline constexpr std::uint8_t kReadAutotestProgress = 47;
inline constexpr std::uint8_t kReadReperProgress = 48;
inline constexpr std::uint8_t kReadControllerParams = 51;
inline constexpr std::uint8_t kWriteControllerParams = 52;
inline constexpr std::uint8_t kReadAdcMeasures = 55;
inline constexpr std::uint8_t kReadZoneTime = 56;
inline constexpr std::uint8_t kReadAmbientTemperature = 57;
inline constexpr std::uint8_t kSendFiringProgramAndStart = 62;
inline constexpr std::uint8_t kSendFiringProgram = 63;
inline constexpr std::uint8_t kSendPressingProgramAndStart = 64;
inline constexpr std::uint8_t kSendPressingProgram = 65;
inline constexpr std::uint8_t kReadRemainingTime = 70;
inline constexpr std::uint8_t kEconomyMode = 72;
inline constexpr std::uint8_t kContinuePressing = 73;
inline constexpr std::uint8_t kStartOverheatAdjustment = 74;
inline constexpr std::uint8_t kReadProcedureProgress = 75;
inline constexpr std::uint8_t kNightMode = 76;
inline constexpr std::uint8_t kStandBy = 78;
inline constexpr std::uint8_t kStartHeaterFiring = 86;
inline constexpr std::uint8_t kReadMode = 99;
inline constexpr std::uint8_t kMassChunk = 110;
inline constexpr std::uint8_t kLayerChunk = 111;
inline constexpr std::uint8_t kLayerRecord = 112;
} // namespace command

struct Reply {
    std::uint8_t command = 0;
    std::vector<std::uint8_t> payload;
};

// Answers one command frame. Reads reply with the lengths the console decodes; commands that
// only act reply with one byte: 1 accepted, 0 refused (an unknown command is refused too).
// Stop replies 1 when it ended something, so the console waits for the furnace to settle.
class ControllerProtocol {
public:
    static constexpr std::uint8_t kAccepted = 1;
    static constexpr std::uint8_t kRefused = 0;

    ControllerProtocol(FurnaceController& controller, const ControllerIdentity& identity);

    Reply handle(std::uint8_t command, std::span<const std::uint8_t> payload);

    // The record or name chunk of a library transfer that `command` carries, numbered as the
    // library store will number it; empty for other commands.
    std::optional<TransferPiece> transferPiece(std::uint8_t command) const;
    // How the controller answers a transfer command whose record or block it does not take:
    // 0xAA instead of 0x55 in the older transfer; in the newer one 0 for a record (it goes
    // again) and 3 for a chunk (send that chunk again).
    static Reply refusal(std::uint8_t command);

private:
    std::optional<std::vector<std::uint8_t>> read(std::uint8_t command) const;
    std::optional<std::vector<std::uint8_t>> progress(std::uint8_t command) const;
    std::optional<bool> act(std::uint8_t command, std::span<const std::uint8_t> payload);
    std::optional<std::uint8_t> transfer(std::uint8_t command,
                                         std::span<const std::uint8_t> payload);
    std::vector<std::uint8_t> identity() const;
    std::vector<std::uint8_t> status() const;
    std::vector<std::uint8_t> clock() const;
    std::vector<std::uint8_t> zoneTime() const;
    bool setClock(std::span<const std::uint8_t> payload);

    FurnaceController& m_controller;
    ControllerIdentity m_identity;
};

} // namespace krn::sim
