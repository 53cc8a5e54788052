#pragma once

#include "sim/ThermalModel.h"

namespace krn::sim {

// The controller's heater regulation: a set point that is held or ramped at a rate, followed by
// feed-forward from the plant model plus a proportional term.
class HeaterControl {
public:
    void off();
    void hold(double setpoint);
    // Moves the set point from `from` towards `target` at `ratePerMinute`; a rate of 0 or less
    // puts the set point on the target at once (heating at full power).
    void rampTo(double from, double target, double ratePerMinute);
    // A paused program keeps its set point where it is.
    void setFrozen(bool frozen) { m_frozen = frozen; }

    void advance(double seconds);
    double power(const ThermalModel& thermal, double closedFraction, bool coolerOn) const;

    bool enabled() const { return m_enabled; }
    double target() const { return m_target; }
    bool rampDone() const { return m_setpoint == m_target; }

private:
    double slope() const;

    bool m_enabled = false;
    bool m_frozen = false;
    double m_setpoint = 0.0;
    double m_target = 0.0;
    double m_ratePerSecond = 0.0;
};

} // namespace krn::sim
