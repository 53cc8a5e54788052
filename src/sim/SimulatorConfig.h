#pragma once

#include <chrono>
#include <cstdint>

namespace krn::sim {

using SimDuration = std::chrono::nanoseconds;

// What the controller reports about itself.
struct ControllerIdentity {
    std::uint8_t modelCode = 23;
    std::uint8_t firmwareMajor = 2;
    std::uint8_t firmwareMinor = 15;
    std::uint8_t buildDay = 14;
    std::uint8_t buildMonth = 3;
    std::uint8_t buildYear = 24; // within the century
    std::uint32_t serialNumber = 230417;
};

// The muffle as a first-order plant: full heater power raises it by heaterGain °C/s, and it
// loses heat towards the room in proportion to the difference. The loss is largest with the
// table down and grows with the cooling fan. With these values a closed muffle heats at about
// 130 °C/min near room temperature and about 100 °C/min at 1000 °C.
struct ThermalConfig {
    double ambient = 22.0;            // °C
    double initialTemperature = 22.0; // °C at power-on
    double heaterGain = 2.2;          // °C/s at full power
    double closedLossPerSecond = 1.0 / 1800.0;
    double openLossPerSecond = 1.0 / 700.0;
    double coolerLossPerSecond = 1.0 / 900.0;
    double maxTemperature = 1200.0; // the manual heater never regulates above this
};

// The table (lift) drive: full travel times in both directions and the encoder rate.
struct DriveConfig {
    double closingSeconds = 12.4;
    double openingSeconds = 10.2;
    double pulsesPerSecond = 150.0;
    double initialPosition = 100.0; // % closed: 0 table down, 100 chamber closed
};

// The vacuum pump: the rarefaction it reaches in a sealed chamber and how fast.
struct PumpConfig {
    double maxVacuum = 97.0;              // %
    double pumpTimeConstant = 12;         // s, sealed chamber
    double ventTimeConstant = 2;          // s, pump off: the valve lets air in
    double leakTimeConstant = 0.5;        // s, chamber not closed
    double economyLeakTimeConstant = 300; // s, pump resting in economy mode
};

// Byte timing of the serial line: at 9600 baud with 8N1 a byte takes 10 bit times.
struct LineTiming {
    bool paced = true;
    SimDuration byteTime = std::chrono::nanoseconds(1'041'667);
    SimDuration responseLatency = std::chrono::milliseconds(2);
};

// Faults to inject into the link.
struct FaultSettings {
    double dropShare = 0.0;    // share of replies never sent (0..1)
    double corruptShare = 0.0; // share of replies sent with one bit flipped (0..1)
    SimDuration replyDelay{0}; // added before every reply
    bool silent = false;       // the controller ignores every command
};

// A calendar moment of the controller's clock.
struct SimDateTime {
    int year = 2025;
    int month = 1;
    int day = 15;
    int hour = 9;
    int minute = 0;
    int second = 0;
};

struct SimulatorConfig {
    ControllerIdentity identity;
    ThermalConfig thermal;
    DriveConfig drive;
    PumpConfig pump;
    LineTiming timing;
    FaultSettings faults;
    SimDateTime clockStart;
    std::uint16_t supportTemperature = 400; // °C held while idle
    std::uint64_t seed = 1;
    SimDuration physicsStep = std::chrono::milliseconds(100);
    // Program mode kept on the end step before finish, so a console polling every second sees
    // the last zone; zero finishes at once.
    SimDuration endHold = std::chrono::seconds(5);
    SimDuration finishLinger = std::chrono::seconds(60); // finish mode before returning to idle
    SimDuration standbyDelay = std::chrono::seconds(5);  // finish mode before an armed stand-by
};

} // namespace krn::sim
