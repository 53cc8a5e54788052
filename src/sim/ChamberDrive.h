#pragma once

#include "sim/SimulatorConfig.h"

#include <cstdint>

namespace krn::sim {

// What the status reply reports in its chamber bits.
enum class ChamberState : std::uint8_t {
    HalfOpen = 0,
    Closing = 1,
    Opening = 2,
    Closed = 3,
    Opened = 4,
};

// The table (lift) drive. Position is in % of travel: 0 table down (chamber open), 100 table
// up (chamber closed). It moves at its full speed unless a program asks for a slower lift.
class ChamberDrive {
public:
    explicit ChamberDrive(const DriveConfig& config);

    void close() { moveTo(100.0, 0.0); }
    void open() { moveTo(0.0, 0.0); }
    void stop();
    // Moves to `level` taking at least `seconds` (0: full speed).
    void moveTo(double level, double seconds);

    void step(double seconds);

    ChamberState state() const;
    bool moving() const { return m_speed != 0.0; }
    bool sealed() const { return !moving() && m_position >= 100.0; }
    double position() const { return m_position; }
    double closedFraction() const { return m_position / 100.0; }
    double pulsesPerSecond() const { return m_config.pulsesPerSecond; }

private:
    DriveConfig m_config;
    double m_position;
    double m_target;
    double m_speed = 0.0; // % per second, signed
};

} // namespace krn::sim
