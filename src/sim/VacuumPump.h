#pragma once

#include "sim/SimulatorConfig.h"

#include <cstdint>

namespace krn::sim {

// The vacuum pump and the chamber's rarefaction. Vacuum builds only in a sealed chamber; with
// the pump off the valve lets air back in, and an open chamber loses its vacuum at once.
// Economy settings 91 to 95 let the pump rest once that rarefaction is reached and restart two
// points below it; 90 and 96 ("MAX") pump continuously.
class VacuumPump {
public:
    explicit VacuumPump(const PumpConfig& config);

    void setOn(bool on);
    bool on() const { return m_on; }
    void setEconomy(std::uint8_t setting) { m_economy = setting; }
    std::uint8_t economy() const { return m_economy; }
    // A leak: the pump reaches at most `percent` of vacuum, below its own best when lower.
    void setLeakLimit(double percent) { m_leakLimit = percent; }
    double leakLimit() const { return m_leakLimit; }

    void step(double seconds, bool chamberSealed);

    double vacuum() const { return m_vacuum; }

private:
    double economyCeiling() const;
    double reachable() const;

    PumpConfig m_config;
    bool m_on = false;
    bool m_resting = false;
    std::uint8_t m_economy = 96;
    double m_vacuum = 0.0;
    double m_leakLimit = 100.0;
};

} // namespace krn::sim
