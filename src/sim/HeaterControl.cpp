/*
 * Keeps the heater's set point, either held or moved towards a target at a fixed rate as time
 * advances. It turns that set point into a power between 0 and 1: the thermal model's feed-forward
 * plus a proportional correction.
 */
#include "sim/HeaterControl.h"

#include <algorithm>

namespace krn::sim {

namespace {
// An error of 10 °C adds 0.5 to the power.
constexpr double kProportionalGain = 0.05; // power per °C of error
}

void HeaterControl::off() {
    m_enabled = false;
    m_ratePerSecond = 0.0;
}

void HeaterControl::hold(double setpoint) {
    m_enabled = true;
    m_setpoint = setpoint;
    m_target = setpoint;
    m_ratePerSecond = 0.0;
}

void HeaterControl::rampTo(double from, double target, double ratePerMinute) {
    m_enabled = true;
    m_target = target;
    m_ratePerSecond = ratePerMinute / 60.0;
    // A rate of 0 or less starts on the target, so rampDone() is true at once and slope() gives 0.
    m_setpoint = ratePerMinute > 0.0 ? from : target;
}

void HeaterControl::advance(double seconds) {
    if (!m_enabled || m_frozen || rampDone())
        return;
    // At 120 per minute the rate is 2 per second, so 10 seconds move the set point from 20 to 40;
    // min and max stop it on the target from either side.
    const double step = m_ratePerSecond * seconds;
    if (m_setpoint < m_target)
        m_setpoint = std::min(m_target, m_setpoint + step);
    else
        m_setpoint = std::max(m_target, m_setpoint - step);
}

double HeaterControl::slope() const {
    if (m_frozen || rampDone())
        return 0.0;
    return m_setpoint < m_target ? m_ratePerSecond : -m_ratePerSecond;
}

double HeaterControl::power(const ThermalModel& thermal, double closedFraction,
                            bool coolerOn) const {
    if (!m_enabled)
        return 0.0;
    const double feedForward = thermal.powerFor(m_setpoint, slope(), closedFraction, coolerOn);
    const double correction = kProportionalGain * (m_setpoint - thermal.temperature());
    return std::clamp(feedForward + correction, 0.0, 1.0);
}

} // namespace krn::sim
