/*
 * Steps the chamber's vacuum as first-order lags whose goal and time constant depend on whether
 * the chamber is sealed, the pump is on and an economy rest is in force. The rest flag is the only
 * state carried between steps besides the vacuum itself; setOn clears it.
 */
#include "sim/VacuumPump.h"

#include <algorithm>
#include <cmath>

namespace krn::sim {

namespace {

// Moves `value` towards `goal` as a first-order lag with time constant `tau`.
double approach(double value, double goal, double tau, double seconds) {
    // From 0 towards 97 % with tau 12 s, a 12 s step reaches 97 * (1 - e^-1), about 61.3 %.
    return goal + (value - goal) * std::exp(-seconds / tau);
}

} // namespace

VacuumPump::VacuumPump(const PumpConfig& config)
    : m_config(config) {}

void VacuumPump::setOn(bool on) {
    m_on = on;
    // Switching the pump either way ends any rest, so it pumps again on the next sealed step.
    m_resting = false;
}

double VacuumPump::reachable() const {
    return std::min(m_config.maxVacuum, m_leakLimit);
}

double VacuumPump::economyCeiling() const {
    if (m_economy >= 91 && m_economy <= 95)
        return static_cast<double>(m_economy);
    // Settings outside 91..95 give 98 with the defaults; the lag only approaches its goal, which
    // is at most maxVacuum, so the rest never starts.
    return m_config.maxVacuum + 1.0; // never reached: pump continuously
}

void VacuumPump::step(double seconds, bool chamberSealed) {
    if (seconds <= 0.0)
        return;
    // Checked before the pump state, so an open chamber loses vacuum even with the pump running;
    // the rest flag is left as it is.
    if (!chamberSealed) {
        m_vacuum = approach(m_vacuum, 0.0, m_config.leakTimeConstant, seconds);
        return;
    }
    if (!m_on) {
        m_vacuum = approach(m_vacuum, 0.0, m_config.ventTimeConstant, seconds);
        return;
    }
    const double ceiling = economyCeiling();
    // Hysteresis: economy 93 rests from 93 % and resumes below 91 %. A leak limit below the
    // ceiling, e.g. 80 with economy 93, means the pump never rests.
    if (m_resting && m_vacuum < ceiling - 2.0)
        m_resting = false;
    else if (!m_resting && m_vacuum >= ceiling)
        m_resting = true;
    m_vacuum = m_resting ? approach(m_vacuum, 0.0, m_config.economyLeakTimeConstant, seconds)
                         : approach(m_vacuum, reachable(), m_config.pumpTimeConstant, seconds);
}

} // namespace krn::sim
