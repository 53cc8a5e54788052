#pragma once

#include "sim/FurnaceHardware.h"
#include "sim/ParameterBlock.h"
#include "sim/ServiceProcedures.h"
#include "sim/SimRandom.h"

#include <cstdint>

namespace krn::sim {

struct ProcedureOutcome {
    enum class State : std::uint8_t { Running, Completed, Failed };
    State state = State::Running;
    std::uint8_t errorNumber = 0; // when Failed
};

// Runs one service procedure phase by phase on the hardware. Its progress (the step of the
// running phase, the seconds since the start and two measured values) stays readable after it
// ends, until the next procedure starts.
class ProcedureRunner {
public:
    void start(ProcedureKind kind, FurnaceHardware& hardware);
    // Stops the procedure and releases the pump and the fan; the heater is the caller's.
    void abort(FurnaceHardware& hardware);

    ProcedureOutcome step(double seconds, FurnaceHardware& hardware, ParameterBlock& params,
                          SimRandom& random);

    bool running() const { return m_running; }
    ProcedureKind kind() const { return m_kind; }
    std::uint8_t reportedStep() const { return m_reportedStep; }
    std::uint16_t elapsedSeconds() const;
    std::uint16_t valueA() const { return m_valueA; }
    std::uint16_t valueB() const { return m_valueB; }

private:
    const ProcedurePhase& phase() const;
    void enterPhase(FurnaceHardware& hardware, ParameterBlock& params, SimRandom& random);
    // True when the running phase is over; sets `m_failure` when it failed.
    bool phaseDone(const FurnaceHardware& hardware, ParameterBlock& params);
    void leavePhase(FurnaceHardware& hardware, ParameterBlock& params, SimRandom& random);

    ProcedureKind m_kind = ProcedureKind::Autotest;
    bool m_running = false;
    bool m_entered = false;
    std::size_t m_phase = 0;
    double m_phaseSeconds = 0.0;
    double m_totalSeconds = 0.0;
    double m_phaseStartTemperature = 0.0;
    std::uint8_t m_reportedStep = 0;
    std::uint8_t m_failure = 0;
    std::uint8_t m_overheatThreshold = 0;
    std::uint16_t m_valueA = 0;
    std::uint16_t m_valueB = 0;
};

} // namespace krn::sim
