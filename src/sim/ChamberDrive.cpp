/*
 * Simulates the table drive as a position that moves toward a target at a signed speed. moveTo
 * picks the speed from the direction's full-travel time, or slower when a duration is asked for.
 * step advances the position by simulated time and snaps it to the target on arrival. state
 * reports motion first and position second.
 */
#include "sim/ChamberDrive.h"

#include <algorithm>
#include <cmath>

namespace krn::sim {

ChamberDrive::ChamberDrive(const DriveConfig& config)
    : m_config(config)
    , m_position(std::clamp(config.initialPosition, 0.0, 100.0))
    , m_target(m_position) {}

void ChamberDrive::stop() {
    m_speed = 0.0;
    m_target = m_position;
}

void ChamberDrive::moveTo(double level, double seconds) {
    m_target = std::clamp(level, 0.0, 100.0);
    const double distance = m_target - m_position;
    if (distance == 0.0) {
        m_speed = 0.0;
        return;
    }
    // Full speed covers 100 % in the direction's travel time; for example, closingSeconds 20 gives
    // 5 %/s.
    const double fullSpeed =
        100.0 / (distance > 0.0 ? m_config.closingSeconds : m_config.openingSeconds);
    const double speed =
        seconds > 0.0 ? std::min(fullSpeed, std::abs(distance) / seconds) : fullSpeed;
    m_speed = distance > 0.0 ? speed : -speed;
}

void ChamberDrive::step(double seconds) {
    if (m_speed == 0.0)
        return;
    const double next = m_position + m_speed * seconds;
    // An overshoot within one step is snapped to the target and the drive stops there.
    const bool arrived = m_speed > 0.0 ? next >= m_target : next <= m_target;
    m_position = arrived ? m_target : next;
    if (arrived)
        m_speed = 0.0;
}

ChamberState ChamberDrive::state() const {
    if (m_speed > 0.0)
        return ChamberState::Closing;
    if (m_speed < 0.0)
        return ChamberState::Opening;
    if (m_position >= 100.0)
        return ChamberState::Closed;
    if (m_position <= 0.0)
        return ChamberState::Opened;
    return ChamberState::HalfOpen;
}

} // namespace krn::sim
