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
inline constexpr std::uint8_t identify = 1;
inline constexpr std::uint8_t stopMode = 2;
inline constexpr std::uint8_t readStatus = 3;
inline constexpr std::uint8_t readSupportTemperature = 4;
inline constexpr std::uint8_t writeSupportTemperature = 5;
inline constexpr std::uint8_t oldLayerRecord = 6;
inline constexpr std::uint8_t oldLayerBlock = 8;
inline constexpr std::uint8_t oldMassBlock = 9;
inline constexpr std::uint8_t driveChamber = 10;
inline constexpr std::uint8_t switchHeater = 11;
inline constexpr std::uint8_t switchPump = 12;
inline constexpr std::uint8_t setPressValve = 13;
inline constexpr std::uint8_t readClock = 15;
inline constexpr std::uint8_t setClock = 16;
inline constexpr std::uint8_t pauseProgram = 17;
inline constexpr std::uint8_t setCooler = 20;
inline constexpr std::uint8_t startReperTuning = 39;
inline constexpr std::uint8_t runReperTest = 40;
inline constexpr std::uint8_t startVacuumCalibration = 42;
inline constexpr std::uint8_t readVacuumCalibration = 43;
inline constexpr std::uint8_t startDriveCalibration = 44;
inline constexpr std::uint8_t readDriveCalibration = 45;
inline constexpr std::uint8_t startAutotest = 46;
inline constexpr std::uint8_t readAutotestProgress = 47;
inline constexpr std::uint8_t readReperProgress = 48;
inline constexpr std::uint8_t readControllerParams = 51;
inline constexpr std::uint8_t writeControllerParams = 52;
inline constexpr std::uint8_t readAdcMeasures = 55;
inline constexpr std::uint8_t readZoneTime = 56;
inline constexpr std::uint8_t readAmbientTemperature = 57;
inline constexpr std::uint8_t sendFiringProgramAndStart = 62;
inline constexpr std::uint8_t sendFiringProgram = 63;
inline constexpr std::uint8_t sendPressingProgramAndStart = 64;
inline constexpr std::uint8_t sendPressingProgram = 65;
inline constexpr std::uint8_t readRemainingTime = 70;
inline constexpr std::uint8_t economyMode = 72;
inline constexpr std::uint8_t continuePressing = 73;
inline constexpr std::uint8_t startOverheatAdjustment = 74;
inline constexpr std::uint8_t readProcedureProgress = 75;
inline constexpr std::uint8_t nightMode = 76;
inline constexpr std::uint8_t standBy = 78;
inline constexpr std::uint8_t startHeaterFiring = 86;
inline constexpr std::uint8_t readMode = 99;
inline constexpr std::uint8_t massChunk = 110;
inline constexpr std::uint8_t layerChunk = 111;
inline constexpr std::uint8_t layerRecord = 112;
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
    static constexpr std::uint8_t accepted = 1;
    static constexpr std::uint8_t refused = 0;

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
