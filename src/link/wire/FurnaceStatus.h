#pragma once

#include "link/wire/FurnaceMode.h"

#include <array>
#include <cstdint>

namespace krn {

// The furnace's state as decoded from its replies. Written only by the reply decoder.
struct FurnaceStatus {
    // Identity (`Identify`).
    bool identified = false;
    std::uint8_t modelCode = 0;
    std::uint8_t firmwareMajor = 0;
    std::uint8_t firmwareMinor = 0;
    std::uint8_t buildDay = 0;
    std::uint8_t buildMonth = 0;
    std::uint8_t buildYear = 0;
    std::uint32_t serialNumber = 0; // model codes 21 and above only

    // Status, mode and zone.
    std::uint16_t temperature = 0;        // °C as measured
    std::uint16_t displayTemperature = 0; // °C as shown
    std::uint8_t vacuum = 0;              // %
    std::uint8_t stateBits = 0;           // bits 0-2 chamber, 3 pump, 5 heater, 6 press
    std::uint8_t zoneByte = 0;
    std::uint8_t zone = 0;
    FurnaceMode mode = FurnaceMode::Support;
    FurnaceMode lastMode = FurnaceMode::Support; // last mode other than the error mode
    std::uint8_t errorNumber = 0;
    std::uint8_t paused = 0;
    std::uint16_t zoneTime = 0;     // s
    std::uint16_t zoneSetpoint = 0; // °C
    bool standbyLamp = false;

    // Which of the displayed replies have been decoded at least once; the views show nothing
    // of a reply that has not come yet.
    bool statusReceived = false;      // `ReadStatus`
    bool modeReceived = false;        // `ReadMode`
    bool zoneTimeReceived = false;    // `ReadZoneTime`
    bool standbyLampReceived = false; // `ReadZoneTime` with its fifth byte
    bool clockReceived = false;       // `ReadClock`

    // Settings and counters.
    std::uint16_t supportTemperature = 0;
    std::uint16_t supportTemperatureToWrite = 0;
    std::uint8_t economySetting = 0;
    std::uint16_t remainingMinutes = 0;
    std::array<std::uint8_t, 38> controllerParams{};
    std::array<std::uint16_t, 9> adcMeasures{};
    std::uint16_t ambientValue = 0;

    // Calibration and test progress.
    std::uint8_t testStep = 0;
    std::uint16_t testValueA = 0;
    std::uint16_t testValueB = 0;

    // Controller clock, and the clock to set.
    struct ClockFields {
        std::uint8_t hours = 0, minutes = 0, seconds = 0, day = 0, month = 0, year = 0;
        bool operator==(const ClockFields&) const = default;
    };
    ClockFields clock;
    ClockFields clockToSet;

    bool operator==(const FurnaceStatus&) const = default;

    // The parts of `stateBits`. Chamber states 1 and 2 mean the chamber moves.
    static constexpr std::uint8_t kChamberMask = 0x07;
    static constexpr std::uint8_t kPumpBit = 0x08;
    static constexpr std::uint8_t kVacuumFaultBit = 0x10; // the vacuum system is faulty
    static constexpr std::uint8_t kHeaterBit = 0x20;
    static constexpr std::uint8_t kPressBit = 0x40;
    static constexpr std::uint8_t kLowVacuumBit = 0x80; // the vacuum level stays too low

    constexpr std::uint8_t chamber() const {
        return static_cast<std::uint8_t>(stateBits & kChamberMask);
    }
    constexpr bool chamberMoving() const { return chamber() == 1 || chamber() == 2; }
    constexpr bool pumpOn() const { return (stateBits & kPumpBit) != 0; }
    constexpr bool heaterOn() const { return (stateBits & kHeaterBit) != 0; }
    constexpr bool pressOn() const { return (stateBits & kPressBit) != 0; }
    constexpr bool vacuumFault() const { return (stateBits & kVacuumFaultBit) != 0; }
    constexpr bool lowVacuum() const { return (stateBits & kLowVacuumBit) != 0; }
};

} // namespace krn
