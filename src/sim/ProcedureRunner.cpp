/*
 * Runs a service procedure as the phase list that procedurePhases gives for its kind. Each step
 * call adds elapsed time and may pass several phases. A phase is entered once, then polled by
 * phaseDone, then left through leavePhase, which writes measurements into the parameter block.
 * Reaching Finish completes the run. A failure number set while polling ends it as Failed. Both
 * release the pump and fan.
 */
#include "sim/ProcedureRunner.h"

#include <algorithm>
#include <cmath>

namespace krn::sim {

namespace {

constexpr double kArrivalMargin = 1.5; // °C
constexpr double kVentedVacuum = 2.0;  // %
constexpr std::uint8_t kHeaterFault = 1;
constexpr std::uint8_t kVacuumFault = 9;
constexpr std::uint8_t kDriveFault = 4;
// The overheat parameter is set to this when a sweep begins and is counted down from it by one per
// second.
constexpr std::uint8_t kOverheatStart = 254;
// How long the controller takes to notice that a unit it drives does not respond.
constexpr double kFaultSeconds = 10.0;

// The error of a broken unit the phase needs; 0 when it needs none that is broken.
std::uint8_t brokenUnitError(PhaseAction action, const FurnaceHardware& hardware) {
    // Chamber phases need the drive, heating and reper phases the heater, and vacuum phases the
    // pump.
    switch (action) {
    case PhaseAction::OpenChamber:
    case PhaseAction::CloseChamber:
    case PhaseAction::MeasureClosing:
    case PhaseAction::MeasureOpening:
        return hardware.driveBroken ? kDriveFault : 0;
    case PhaseAction::HeatTo:
    case PhaseAction::HoldAt:
    case PhaseAction::HeaterTest:
    case PhaseAction::FindReper:
        return hardware.heaterBroken ? kHeaterFault : 0;
    case PhaseAction::PumpDown:
    case PhaseAction::MeasureVacuum:
        return hardware.pumpBroken ? kVacuumFault : 0;
    default:
        return 0;
    }
}

std::uint16_t rounded(double value) {
    // Rounds to the nearest integer with halves away from zero, then clamps to 0..65535, so -3
    // gives 0 and 12.5 gives 13.
    return static_cast<std::uint16_t>(std::clamp(std::lround(value), 0L, 65535L));
}

} // namespace

void ProcedureRunner::start(ProcedureKind kind, FurnaceHardware& hardware) {
    // The abort comes first so a running procedure releases its pump and fan; the reset then
    // clears the last run's progress values.
    abort(hardware);
    *this = ProcedureRunner{};
    m_kind = kind;
    m_running = true;
}

void ProcedureRunner::abort(FurnaceHardware& hardware) {
    if (!m_running)
        return;
    m_running = false;
    hardware.pump.setOn(false);
    hardware.coolerOn = false;
}

const ProcedurePhase& ProcedureRunner::phase() const {
    return procedurePhases(m_kind)[m_phase];
}

std::uint16_t ProcedureRunner::elapsedSeconds() const {
    return static_cast<std::uint16_t>(std::min(m_totalSeconds, 65535.0));
}

ProcedureOutcome ProcedureRunner::step(double seconds, FurnaceHardware& hardware,
                                       ParameterBlock& params, SimRandom& random) {
    using State = ProcedureOutcome::State;
    if (!m_running)
        return {State::Completed};
    m_totalSeconds += seconds;
    m_phaseSeconds += seconds;
    // One call passes at most as many phases as the list holds; when the guard runs out, the call
    // reports Running and the next call goes on.
    for (std::size_t guard = 0; guard < procedurePhases(m_kind).size(); ++guard) {
        if (!m_entered)
            enterPhase(hardware, params, random);
        if (phase().action == PhaseAction::Finish) {
            abort(hardware);
            return {State::Completed};
        }
        // An unfinished phase fails only once phaseDone has set a failure number.
        if (!phaseDone(hardware, params)) {
            if (m_failure == 0)
                return {State::Running};
            abort(hardware);
            return {State::Failed, m_failure};
        }
        leavePhase(hardware, params, random);
        ++m_phase;
        // Time beyond a phase's end is not carried into the next phase, which starts from zero.
        m_phaseSeconds = 0.0;
        m_entered = false;
    }
    return {State::Running};
}

void ProcedureRunner::enterPhase(FurnaceHardware& hardware, ParameterBlock& params,
                                 SimRandom& random) {
    const ProcedurePhase& p = phase();
    const double temperature = hardware.temperature();
    m_entered = true;
    m_reportedStep = p.step;
    // HeaterTest measures its rise from this start temperature.
    m_phaseStartTemperature = temperature;
    switch (p.action) {
    case PhaseAction::OpenChamber:
    case PhaseAction::MeasureOpening:
        hardware.chamber.open();
        break;
    case PhaseAction::CloseChamber:
    case PhaseAction::MeasureClosing:
        hardware.chamber.close();
        break;
    case PhaseAction::HeatTo:
        hardware.heater.rampTo(temperature, p.value, p.rate);
        break;
    case PhaseAction::HoldAt:
        hardware.heater.hold(p.value);
        break;
    case PhaseAction::HeaterTest:
        hardware.heater.hold(hardware.thermal.maxTemperature());
        break;
    case PhaseAction::PumpDown:
        hardware.pump.setOn(true);
        break;
    case PhaseAction::Vent:
        hardware.pump.setOn(false);
        break;
    case PhaseAction::CoolFor:
        hardware.heater.off();
        hardware.pump.setOn(false);
        hardware.coolerOn = p.value > 0.0;
        break;
    case PhaseAction::CoolTo:
        hardware.heater.off();
        break;
    case PhaseAction::SweepOverheat:
        // The threshold is 140 plus random.below(40). The parameter starts at kOverheatStart, and
        // phaseDone counts it down to the threshold.
        m_overheatThreshold = static_cast<std::uint8_t>(140 + random.below(40));
        params.setU8(param::kOverheat, kOverheatStart);
        break;
    case PhaseAction::FindReper:
        // Ramps 40 °C past the stored reper temperature so that phaseDone's check at that
        // temperature is crossed on the way up.
        hardware.heater.rampTo(temperature, params.u16(param::kReperTemperature) + 40.0, p.rate);
        break;
    default:
        break;
    }
}

bool ProcedureRunner::phaseDone(const FurnaceHardware& hardware, ParameterBlock& params) {
    const ProcedurePhase& p = phase();
    const double temperature = hardware.temperature();
    // A phase that needs a broken unit never ends. It waits kFaultSeconds before failing, so the
    // error appears 10 seconds into the phase.
    if (const std::uint8_t fault = brokenUnitError(p.action, hardware); fault != 0) {
        if (m_phaseSeconds >= kFaultSeconds)
            m_failure = fault;
        return false;
    }
    switch (p.action) {
    case PhaseAction::OpenChamber:
    case PhaseAction::MeasureOpening:
        return hardware.chamber.state() == ChamberState::Opened;
    case PhaseAction::CloseChamber:
    case PhaseAction::MeasureClosing:
        return hardware.chamber.sealed();
    case PhaseAction::HeatTo:
        return hardware.heater.rampDone() && temperature >= p.value - kArrivalMargin;
    case PhaseAction::HeaterTest:
        if (m_phaseSeconds < p.seconds)
            return false;
        // After p.seconds, the rise since entry must reach p.value, or the heater error is set.
        if (temperature - m_phaseStartTemperature < p.value)
            m_failure = kHeaterFault;
        return m_failure == 0;
    case PhaseAction::PumpDown:
        if (hardware.pump.vacuum() >= p.value)
            return true;
        if (m_phaseSeconds >= p.seconds)
            m_failure = kVacuumFault;
        return false;
    case PhaseAction::Vent:
        return hardware.pump.vacuum() < kVentedVacuum;
    case PhaseAction::CoolTo:
        // A target below ambient + 3 °C counts as reached at ambient + 4.5 °C.
        return temperature <= std::max(p.value, hardware.thermal.ambient() + 3.0) + kArrivalMargin;
    case PhaseAction::SweepOverheat: {
        // With a threshold of 150 the value is 254 at 0 s, 200 at 54 s and 150 at 104 s, and it is
        // written into the block on every poll.
        const double swept = kOverheatStart - std::floor(m_phaseSeconds);
        const auto value = static_cast<std::uint8_t>(std::max<double>(swept, m_overheatThreshold));
        params.setU8(param::kOverheat, value);
        return value == m_overheatThreshold;
    }
    case PhaseAction::FindReper:
        return temperature >= params.u16(param::kReperTemperature);
    case PhaseAction::AwaitStop:
        // Never done by itself; only abort or a new start ends it.
        return false;
    default:
        return m_phaseSeconds >= p.seconds;
    }
}

void ProcedureRunner::leavePhase(FurnaceHardware& hardware, ParameterBlock& params,
                                 SimRandom& random) {
    // Pulses come from the whole phase time: 12.4 s at 150 pulses per second stores 12 s and 1860
    // pulses.
    const double pulses = m_phaseSeconds * hardware.chamber.pulsesPerSecond();
    switch (phase().action) {
    case PhaseAction::MeasureClosing:
        params.setU8(param::kClosingSeconds, static_cast<std::uint8_t>(rounded(m_phaseSeconds)));
        params.setU16(param::kClosingPulses, rounded(pulses));
        break;
    case PhaseAction::MeasureOpening:
        params.setU8(param::kOpeningSeconds, static_cast<std::uint8_t>(rounded(m_phaseSeconds)));
        params.setU16(param::kOpeningPulses, rounded(pulses));
        break;
    case PhaseAction::MeasureVacuum:
        params.setU16(param::kVacuumOffset, static_cast<std::uint16_t>(38 + random.below(6)));
        break;
    case PhaseAction::FindReper:
        m_valueA = rounded(hardware.temperature());
        // valueB is reper voltage 1 plus random.below(21) minus 10, so 1520 with a draw of 13
        // gives 1523; only a ReperTuning run stores it back.
        m_valueB = rounded(params.u16(param::kReperVoltage1) + random.below(21) - 10.0);
        params.setU16(param::kReperCount,
                      static_cast<std::uint16_t>(params.u16(param::kReperCount) + 1));
        if (m_kind == ProcedureKind::ReperTuning)
            params.setU16(param::kReperVoltage1, m_valueB);
        break;
    case PhaseAction::CoolFor:
        hardware.coolerOn = false; // the fan runs for its own phase only
        break;
    default:
        break;
    }
}

} // namespace krn::sim
