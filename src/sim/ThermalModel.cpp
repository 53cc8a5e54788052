/*
 * Advances the muffle's temperature and, inversely, works out the heater power a wanted course
 * needs. Both step and powerFor rest on lossRate, which blends the closed and open loss by table
 * position and adds the fan's loss.
 */
#include "sim/ThermalModel.h"

#include <algorithm>
#include <cmath>

namespace krn::sim {

ThermalModel::ThermalModel(const ThermalConfig& config)
    : m_config(config)
    , m_temperature(config.initialTemperature) {}

double ThermalModel::lossRate(double closedFraction, bool coolerOn) const {
    // Clamping keeps a position outside 0..1 from extrapolating; half closed without the fan loses
    // (1/1800 + 1/700) / 2 per second.
    const double closed = std::clamp(closedFraction, 0.0, 1.0);
    const double rate =
        m_config.closedLossPerSecond * closed + m_config.openLossPerSecond * (1.0 - closed);
    return coolerOn ? rate + m_config.coolerLossPerSecond : rate;
}

double ThermalModel::powerFor(double temperature, double slope, double closedFraction,
                              bool coolerOn) const {
    const double loss = lossRate(closedFraction, coolerOn) * (temperature - m_config.ambient);
    // The result is not clamped and may fall outside 0..1 when the wanted slope is out of reach;
    // step clamps the power it is given.
    return (slope + loss) / m_config.heaterGain;
}

void ThermalModel::step(double seconds, double power, double closedFraction, bool coolerOn) {
    if (seconds <= 0.0)
        return;
    // Exact solution for a constant power over the step, so any step length stays stable.
    const double k = lossRate(closedFraction, coolerOn);
    // The temperature a constant power would settle at; the plant itself has no ceiling, e.g.
    // closed at full power 22 + 2.2 * 1800 = 3982 °C.
    const double settled = m_config.ambient + m_config.heaterGain * std::clamp(power, 0.0, 1.0) / k;
    m_temperature = settled + (m_temperature - settled) * std::exp(-k * seconds);
}

} // namespace krn::sim
