#pragma once

#include "sim/FurnaceHardware.h"
#include "sim/StepProgram.h"

#include <cstdint>
#include <optional>

namespace krn::sim {

// Runs a step program on the hardware, step by step. The step being executed is the zone the
// controller reports; its time counts while the program is not paused.
class ProgramRunner {
public:
    // Takes a new program. While one runs, the new values apply from the current step on.
    void load(const StepProgram& program, FurnaceHardware& hardware);
    bool hasProgram() const { return m_program.has_value(); }

    void start(FurnaceHardware& hardware);
    // Ends the run and releases the pump and the press; the heater is the caller's.
    void abort(FurnaceHardware& hardware);

    void setPaused(bool paused, FurnaceHardware& hardware);
    // The operator's continue: ends a hold that waits for it. False when none waits.
    bool requestContinue();

    // Advances by `seconds`; true when the program has just reached its end.
    bool step(double seconds, FurnaceHardware& hardware);

    bool running() const { return m_running; }
    bool paused() const { return m_paused; }
    std::uint8_t zone() const { return static_cast<std::uint8_t>(m_index); }
    std::uint16_t zoneSeconds() const;
    std::uint16_t zoneSetpoint() const;
    std::uint16_t remainingMinutes(const FurnaceHardware& hardware) const;

private:
    const ProgramStep& current() const { return m_program->steps[m_index]; }
    void enterStep(FurnaceHardware& hardware);
    bool stepDone(const FurnaceHardware& hardware) const;
    bool advanceThroughDoneSteps(FurnaceHardware& hardware);
    void finish(FurnaceHardware& hardware);
    void updateVacuum(FurnaceHardware& hardware);
    bool vacuumOnReached(const FurnaceHardware& hardware) const;
    bool vacuumOffReached(const FurnaceHardware& hardware) const;
    double coolingFloor(const FurnaceHardware& hardware) const;

    std::optional<StepProgram> m_program;
    std::size_t m_index = 0;
    double m_stepSeconds = 0.0;
    double m_shownSetpoint = 0.0;
    bool m_running = false;
    bool m_paused = false;
    bool m_heatingUp = true;
    bool m_continueAllowed = false;
    bool m_continueRequested = false;
    bool m_vacuumOnDone = false;
    bool m_vacuumOffDone = false;
};

} // namespace krn::sim
