#pragma once

#include "sim/SimulatorConfig.h"

namespace krn::sim {

// The muffle's temperature as a first-order plant (see ThermalConfig).
class ThermalModel {
public:
    explicit ThermalModel(const ThermalConfig& config);

    // Advances by `seconds` with the heater at `power` (0..1); `closedFraction` is how far the
    // table is up (0 down, 1 chamber closed).
    void step(double seconds, double power, double closedFraction, bool coolerOn);

    // The share of the excess over room temperature lost per second.
    double lossRate(double closedFraction, bool coolerOn) const;

    // The heater power that keeps the muffle at `temperature` while it changes by `slope` °C/s.
    double powerFor(double temperature, double slope, double closedFraction, bool coolerOn) const;

    double temperature() const { return m_temperature; }
    double ambient() const { return m_config.ambient; }
    double maxTemperature() const { return m_config.maxTemperature; }

private:
    ThermalConfig m_config;
    double m_temperature;
};

} // namespace krn::sim
