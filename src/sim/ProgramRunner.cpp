/*
 * Executes a StepProgram one step at a time. start enters step 0. Each step call adds time to the
 * current step and switches the vacuum pump by the program's on and off stages. It then passes
 * every step already done, entering the next, which drives the chamber, heater or press. Reaching
 * End or the last slot finishes the run and releases the pump, the press and the heater freeze.
 * Pausing freezes the heater and stops the step clock.
 */
#include "sim/ProgramRunner.h"

#include <algorithm>
#include <cmath>

namespace krn::sim {

namespace {

constexpr double kArrivalMargin = 1.5;       // °C: a heat or cool step is done this close
constexpr double kVacuumOnMargin = 2.0;      // °C: a regulated hold counts as at its temperature
constexpr double kEstimatedHeatRate = 100.0; // °C/min for the remaining-time estimate
constexpr double kEstimatedCoolRate = 25.0;  // °C/min, closed chamber

bool isTimed(StepKind kind) {
    return kind == StepKind::Hold || kind == StepKind::Press;
}

// Heating at "240" means as fast as the heater can.
double rampRate(std::uint16_t param) {
    // 0 and anything from 240 up become 0.0, while 120 stays 120.
    return param == 0 || param >= 240 ? 0.0 : param;
}

} // namespace

void ProgramRunner::load(const StepProgram& program, FurnaceHardware& hardware) {
    m_program = program;
    // A running program re-enters its current index with the new values; the index and the step
    // time are kept.
    if (m_running)
        enterStep(hardware);
}

void ProgramRunner::start(FurnaceHardware& hardware) {
    if (!m_program)
        return;
    m_running = true;
    m_paused = false;
    m_index = 0;
    m_continueAllowed = false;
    m_continueRequested = false;
    m_vacuumOnDone = false;
    m_vacuumOffDone = false;
    // Starts the shown setpoint at the present temperature, rounded, so a hold before any heat has
    // a value.
    m_shownSetpoint = std::round(hardware.temperature());
    hardware.heater.setFrozen(false);
    enterStep(hardware);
    // Steps that are done at once, such as OpenChamber, are passed in this same call.
    advanceThroughDoneSteps(hardware);
}

void ProgramRunner::abort(FurnaceHardware& hardware) {
    m_running = false;
    m_paused = false;
    hardware.heater.setFrozen(false);
    hardware.pump.setOn(false);
    hardware.pressOn = false;
}

void ProgramRunner::setPaused(bool paused, FurnaceHardware& hardware) {
    if (!m_running)
        return;
    m_paused = paused;
    hardware.heater.setFrozen(paused);
}

bool ProgramRunner::requestContinue() {
    // Accepted only between entering AwaitContinue and the end of the next hold.
    if (!m_running || !m_continueAllowed)
        return false;
    m_continueRequested = true;
    return true;
}

void ProgramRunner::enterStep(FurnaceHardware& hardware) {
    const ProgramStep& s = current();
    const double temperature = hardware.temperature();
    switch (s.kind) {
    case StepKind::OpenChamber:
        hardware.chamber.open();
        break;
    case StepKind::OpeningTime:
        hardware.chamber.moveTo(0.0, s.param * 60.0);
        break;
    case StepKind::Lift:
        hardware.chamber.moveTo(std::min<double>(s.value, 100.0), s.param * 60.0);
        break;
    case StepKind::Heat:
        m_heatingUp = s.value >= temperature;
        m_shownSetpoint = s.value;
        hardware.heater.rampTo(temperature, s.value, rampRate(s.param));
        break;
    case StepKind::Cool:
        m_heatingUp = false;
        m_shownSetpoint = s.value;
        // The rate spreads the drop over the param, so 800 to 200 with param 10 gives 60, and
        // param 0 gives 0.0.
        hardware.heater.rampTo(temperature, s.value,
                               s.param > 0 ? std::max(temperature - s.value, 0.0) / s.param : 0.0);
        break;
    case StepKind::Hold:
        // Only an idle heater is told to hold, at the last shown setpoint; an enabled heater keeps
        // what the previous step set.
        if (!hardware.heater.enabled())
            hardware.heater.hold(m_shownSetpoint);
        break;
    case StepKind::Press:
        hardware.pressOn = true;
        break;
    case StepKind::AwaitContinue:
        m_continueAllowed = true;
        m_continueRequested = false;
        break;
    default:
        break;
    }
}

double ProgramRunner::coolingFloor(const FurnaceHardware& hardware) const {
    // A muffle cannot cool below the room; a target under it counts as reached just above it.
    return std::max<double>(current().value, hardware.thermal.ambient() + 3.0) + kArrivalMargin;
}

bool ProgramRunner::stepDone(const FurnaceHardware& hardware) const {
    const ProgramStep& s = current();
    const double temperature = hardware.temperature();
    switch (s.kind) {
    case StepKind::OpeningTime:
    case StepKind::Lift:
        return !hardware.chamber.moving();
    case StepKind::Heat:
        if (!hardware.heater.rampDone())
            return false;
        // Heating ends 1.5 °C under the target; a heat step that goes downward ends at the cooling
        // floor.
        return m_heatingUp ? temperature >= s.value - kArrivalMargin
                           : temperature <= coolingFloor(hardware);
    case StepKind::Cool:
        return hardware.heater.rampDone() && temperature <= coolingFloor(hardware);
    case StepKind::Hold:
        return m_stepSeconds >= s.seconds() || (m_continueAllowed && m_continueRequested);
    case StepKind::Press:
        return m_stepSeconds >= s.seconds();
    case StepKind::End:
        return false;
    // All other kinds, AwaitContinue and FiringEnd among them, are done as soon as they are
    // entered.
    default:
        return true;
    }
}

bool ProgramRunner::advanceThroughDoneSteps(FurnaceHardware& hardware) {
    while (m_running) {
        if (current().kind == StepKind::End) {
            finish(hardware);
            return true;
        }
        if (!stepDone(hardware))
            return false;
        // The press stops and the continue window closes as their steps end.
        if (current().kind == StepKind::Press)
            hardware.pressOn = false;
        if (current().kind == StepKind::Hold)
            m_continueAllowed = false;
        // A program without End finishes after its last slot.
        if (m_index + 1 >= StepProgram::kStepCount) {
            finish(hardware);
            return true;
        }
        ++m_index;
        m_stepSeconds = 0.0;
        enterStep(hardware);
    }
    return false;
}

void ProgramRunner::finish(FurnaceHardware& hardware) {
    m_running = false;
    m_paused = false;
    hardware.heater.setFrozen(false);
    hardware.pump.setOn(false);
    hardware.pressOn = false;
}

bool ProgramRunner::step(double seconds, FurnaceHardware& hardware) {
    if (!m_running || m_paused)
        return false;
    m_stepSeconds += seconds;
    updateVacuum(hardware);
    return advanceThroughDoneSteps(hardware);
}

bool ProgramRunner::vacuumOnReached(const FurnaceHardware& hardware) const {
    const std::size_t stage = m_program->vacuumOnStage;
    if (m_index < stage)
        return false;
    // A hold stage switches the vacuum on as it begins; otherwise the temperature decides.
    const bool holdStage = stage < StepProgram::kStepCount && isTimed(m_program->steps[stage].kind);
    // With a firing program whose on stage is the heat at 11, the pump starts once the temperature
    // is within 2 °C of the on value, at 598 for 600.
    return holdStage || hardware.temperature() + kVacuumOnMargin >= m_program->vacuumOnValue;
}

bool ProgramRunner::vacuumOffReached(const FurnaceHardware& hardware) const {
    const std::size_t stage = m_program->vacuumOffStage;
    // False before the off stage and true past it. At the stage itself, a timed step waits
    // vacuumOffValue seconds, a heat step waits for that temperature, and any other kind stops the
    // pump at once.
    if (m_index != stage)
        return m_index > stage;
    const StepKind kind = current().kind;
    if (isTimed(kind))
        return m_stepSeconds >= m_program->vacuumOffValue;
    if (kind == StepKind::Heat)
        return hardware.temperature() >= m_program->vacuumOffValue;
    return true;
}

void ProgramRunner::updateVacuum(FurnaceHardware& hardware) {
    // An on value of 0 means the program uses no vacuum. On is checked before off, so both can
    // switch in one call.
    if (m_program->vacuumOnValue == 0)
        return;
    if (!m_vacuumOnDone && vacuumOnReached(hardware)) {
        m_vacuumOnDone = true;
        hardware.pump.setOn(true);
    }
    if (m_vacuumOnDone && !m_vacuumOffDone && vacuumOffReached(hardware)) {
        m_vacuumOffDone = true;
        hardware.pump.setOn(false);
    }
}

std::uint16_t ProgramRunner::zoneSeconds() const {
    return static_cast<std::uint16_t>(std::min(m_stepSeconds, 65535.0));
}

std::uint16_t ProgramRunner::zoneSetpoint() const {
    return static_cast<std::uint16_t>(std::clamp(m_shownSetpoint, 0.0, 65535.0));
}

std::uint16_t ProgramRunner::remainingMinutes(const FurnaceHardware& hardware) const {
    if (!m_running)
        return 0;
    double seconds = 0.0;
    // Carries the temperature each heat or cool step would leave, so the next step's distance is
    // measured from it.
    double temperature = hardware.temperature();
    for (std::size_t i = m_index; i < StepProgram::kStepCount; ++i) {
        const ProgramStep& s = m_program->steps[i];
        const double elapsed = i == m_index ? m_stepSeconds : 0.0;
        if (s.kind == StepKind::End)
            break;
        if (s.kind == StepKind::Heat) {
            // Heat runs at its param when that is between 1 and 99, else at 100 °C/min, so 20 to
            // 920 at full power counts 540 s.
            const double rate =
                s.param > 0 && s.param < kEstimatedHeatRate ? s.param : kEstimatedHeatRate;
            seconds += std::abs(s.value - temperature) / rate * 60.0;
            temperature = s.value;
        } else if (s.kind == StepKind::Cool) {
            // A closed muffle cannot cool faster than it loses heat, whatever the program asks.
            const double natural = std::max(temperature - s.value, 0.0) / kEstimatedCoolRate * 60.0;
            // 800 to 200 counts at least 1440 s of natural cooling.
            seconds += std::max(natural, s.param * 60.0 - elapsed);
            temperature = s.value;
        } else if (isTimed(s.kind)) {
            seconds += std::max(s.seconds() - elapsed, 0.0);
        } else if (s.kind == StepKind::Lift || s.kind == StepKind::OpeningTime) {
            seconds += std::max(s.param * 60.0 - elapsed, 0.0);
        }
    }
    // Rounds up, so 541 s shows as 10 minutes; steps of other kinds add nothing.
    return static_cast<std::uint16_t>(std::min(std::ceil(seconds / 60.0), 65535.0));
}

} // namespace krn::sim
