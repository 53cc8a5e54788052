/*
 * Simulates the controller firmware over time. advance() cuts elapsed time into physics slices.
 * Each slice steps the hardware, turns heater on-time into work counters, checks for overheat and
 * then runs the current mode's logic: program runner, finish timing or procedure. Commands change
 * mode only through enterMode, which first calls leaveMode to abort the old mode's runners and
 * clear its flags, then applies the new mode's entry actions and tells the observer. Readings are
 * derived from hardware state and clamped to the widths of the reply fields.
 */
#include "sim/FurnaceController.h"

#include "sim/PanelProgram.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace krn::sim {

namespace {

// The constructor clamps the configured support temperature to this limit, while
// setSupportTemperature refuses anything above it.
constexpr std::uint16_t kSupportTemperatureLimit = 400;
constexpr double kOverheatMargin = 30.0; // °C above the maximum before protection trips
constexpr std::uint8_t kOverheatError = 12;
// One count is 3.6 s, which is a thousandth of an hour.
constexpr double kSecondsPerCount = 3.6; // the work counters count milli-hours
constexpr double kVentedVacuum = 3.0;    // % below which a vacuum calibration may start

double toSeconds(SimDuration duration) {
    return std::chrono::duration<double>(duration).count();
}

ControllerMode procedureMode(ProcedureKind kind) {
    switch (kind) {
    case ProcedureKind::Autotest:
        return ControllerMode::Autotest;
    case ProcedureKind::DriveCalibration:
        return ControllerMode::DriveCalibration;
    case ProcedureKind::VacuumCalibration:
        return ControllerMode::VacuumCalibration;
    case ProcedureKind::OverheatAdjustment:
        return ControllerMode::OverheatAdjustment;
    case ProcedureKind::HeaterFiring:
        return ControllerMode::HeaterFiring;
    case ProcedureKind::ReperTuning:
        return ControllerMode::ReperTuning;
    case ProcedureKind::ReperTest:
        return ControllerMode::ReperTest;
    }
    // Reached only for a kind outside the listed enumerators.
    return ControllerMode::Support;
}

// Rounds to the nearest integer and clamps to 0..65535, so -2.4 gives 0 and 70000.0 gives 65535.
std::uint16_t clampedU16(double value) {
    return static_cast<std::uint16_t>(std::clamp(std::lround(value), 0L, 65535L));
}

} // namespace

FurnaceController::FurnaceController(const SimulatorConfig& config)
    : m_config(config)
    , m_hardware(config)
    , m_params(ParameterBlock::factoryDefaults())
    , m_clock(config.clockStart)
    , m_random(config.seed)
    , m_supportTemperature(std::min(config.supportTemperature, kSupportTemperatureLimit)) {
    // 96 is the top of the range that economy() accepts.
    m_hardware.pump.setEconomy(96);
    // m_mode already starts as Support, so idle heating is applied directly here; the observer is
    // not told about this initial mode.
    applyIdleHeating();
}

// The previous mode is captured before leaveMode runs. The mode timer is reset so Finish and
// stand-by delays count from entry.
void FurnaceController::enterMode(ControllerMode next, std::string_view why) {
    const ControllerMode previous = m_mode;
    // Must run before m_mode changes, because leaveMode decides what to undo by looking at the old
    // mode.
    leaveMode(next);
    m_mode = next;
    m_modeSeconds = 0.0;
    switch (next) {
    case ControllerMode::Support:
        m_errorNumber = 0;
        applyIdleHeating();
        break;
    case ControllerMode::FanControl:
        m_hardware.coolerOn = true;
        break;
    case ControllerMode::Finish:
        m_hardware.heater.off();
        break;
    case ControllerMode::Standby:
    case ControllerMode::Night:
        m_hardware.heater.off();
        m_hardware.pump.setOn(false);
        m_hardware.chamber.close();
        break;
    case ControllerMode::Error:
        m_hardware.heater.off();
        m_hardware.pump.setOn(false);
        m_hardware.pressOn = false;
        break;
    default:
        break;
    }
    if (m_observer)
        m_observer(previous, next, why);
}

void FurnaceController::leaveMode(ControllerMode next) {
    // Leaving Program aborts the runner. Stand-by arming survives only the move into Finish, where
    // it can still fire after the end.
    if (m_mode == ControllerMode::Program && next != ControllerMode::Program) {
        m_runner.abort(m_hardware);
        if (next != ControllerMode::Finish)
            m_standbyArmed = false;
    }
    if (m_mode == ControllerMode::Finish && next != ControllerMode::Finish)
        m_standbyArmed = false;
    if (m_mode == ControllerMode::FanControl)
        m_hardware.coolerOn = false;
    // The procedure is kept when the new mode is its own. startProcedure starts the procedure
    // before calling enterMode, so without this check the new procedure would be aborted at once.
    if (m_procedure.running() && next != procedureMode(m_procedure.kind()))
        m_procedure.abort(m_hardware);
    // Cleared on every transition, so entering Support reapplies idle heating with the manual
    // heater off.
    m_manualHeater = false;
}

void FurnaceController::applyIdleHeating() {
    // With the manual heater on, the heater holds the maximum temperature. Otherwise it holds the
    // support temperature only if that is above ambient: a support temperature of 20 with an
    // ambient of 22 turns the heater off.
    if (m_manualHeater)
        m_hardware.heater.hold(m_hardware.thermal.maxTemperature());
    else if (m_supportTemperature > m_hardware.thermal.ambient())
        m_hardware.heater.hold(m_supportTemperature);
    else
        m_hardware.heater.off();
}

// Program, Error and every procedure mode count as busy, and switchPump and nightMode refuse to
// act while busy.
bool FurnaceController::busy() const {
    return m_mode != ControllerMode::Support && m_mode != ControllerMode::FanControl &&
           m_mode != ControllerMode::Finish && m_mode != ControllerMode::Standby &&
           m_mode != ControllerMode::Night;
}

void FurnaceController::advance(SimDuration elapsed) {
    // The 1 ms floor keeps a zero or negative physicsStep from looping forever.
    const double step = std::max(toSeconds(m_config.physicsStep), 1e-3);
    double remaining = toSeconds(elapsed);
    while (remaining > 0.0) {
        // The last slice can be shorter: 0.25 s with a 0.1 s step runs as 0.1, 0.1 and about 0.05.
        // The clock is advanced once, by the whole elapsed time.
        const double dt = std::min(remaining, step);
        stepOnce(dt);
        remaining -= dt;
    }
    m_clock.advance(elapsed);
}

void FurnaceController::stepOnce(double seconds) {
    m_hardware.step(seconds);
    countHeaterTime();
    m_modeSeconds += seconds;
    // Overheat is checked after the hardware step and skips stepMode for that slice. It does not
    // trigger again while the controller is already in Error.
    if (m_hardware.temperature() > m_hardware.thermal.maxTemperature() + kOverheatMargin &&
        m_mode != ControllerMode::Error) {
        raiseError(kOverheatError);
        return;
    }
    stepMode(seconds);
}

void FurnaceController::stepMode(double seconds) {
    using State = ProcedureOutcome::State;
    if (m_mode == ControllerMode::Program) {
        // Once the runner has stopped, the end hold accumulates. A step that returns true resets
        // it.
        if (!m_runner.running())
            m_endHeldSeconds += seconds;
        else if (m_runner.step(seconds, m_hardware))
            m_endHeldSeconds = 0.0;
        finishAfterEndHold();
    } else if (m_mode == ControllerMode::Finish) {
        // An armed stand-by takes the place of the return to idle, however long its delay.
        if (m_standbyArmed) {
            // m_modeSeconds was reset on entering Finish, so this delay counts from the end of the
            // program.
            if (m_modeSeconds >= toSeconds(m_config.standbyDelay))
                enterMode(ControllerMode::Standby, "stand-by after the end");
        } else if (m_modeSeconds >= toSeconds(m_config.finishLinger)) {
            enterMode(ControllerMode::Support, "finish shown long enough");
        }
    } else if (m_procedure.running()) {
        const ProcedureOutcome outcome = m_procedure.step(seconds, m_hardware, m_params, m_random);
        if (outcome.state == State::Completed)
            enterMode(ControllerMode::Support, "procedure complete");
        else if (outcome.state == State::Failed)
            raiseError(outcome.errorNumber);
    }
}

// Only whole 3.6 s units are counted, and the remainder carries over. For example, 8 s of heating
// adds 2 counts, advances the counted seconds by 7.2 and leaves 0.8 s for later.
void FurnaceController::countHeaterTime() {
    const double counted = m_hardware.heaterOnSeconds - m_countedHeaterSeconds;
    if (counted < kSecondsPerCount)
        return;
    const auto counts = static_cast<std::uint32_t>(counted / kSecondsPerCount);
    m_countedHeaterSeconds += counts * kSecondsPerCount;
    m_params.setU32(param::kWorkTime, m_params.u32(param::kWorkTime) + counts);
    m_params.setU32(param::kHeaterCounter, m_params.u32(param::kHeaterCounter) + counts);
}

bool FurnaceController::stop() {
    // FanControl, or Support with the manual heater on, also counts as active, so stop returns
    // true for them.
    const bool wasActive = m_mode != ControllerMode::Support || m_manualHeater;
    enterMode(ControllerMode::Support, "stop command");
    return wasActive;
}

// 0 stops the drive, 1 closes the chamber and 2 opens it; any other value is refused.
bool FurnaceController::driveChamber(std::uint8_t how) {
    switch (how) {
    case 0:
        m_hardware.chamber.stop();
        return true;
    case 1:
        m_hardware.chamber.close();
        return true;
    case 2:
        m_hardware.chamber.open();
        return true;
    default:
        return false;
    }
}

bool FurnaceController::switchHeater(std::uint8_t on) {
    if (m_mode != ControllerMode::Support && m_mode != ControllerMode::FanControl)
        return false;
    m_manualHeater = on != 0;
    applyIdleHeating();
    return true;
}

bool FurnaceController::switchPump(std::uint8_t how) {
    if (busy() || how > 2)
        return false;
    // 2 toggles the pump, 1 switches it on and 0 switches it off.
    m_hardware.pump.setOn(how == 2 ? !m_hardware.pump.on() : how == 1);
    return true;
}

// Always accepted. Turning the fan on in Support or off in FanControl changes mode. Otherwise the
// fan is set directly, except in Program, where the request is accepted but ignored.
bool FurnaceController::setCooler(std::uint8_t on) {
    if (on != 0 && m_mode == ControllerMode::Support)
        enterMode(ControllerMode::FanControl, "fan switched on");
    else if (on == 0 && m_mode == ControllerMode::FanControl)
        enterMode(ControllerMode::Support, "fan switched off");
    else if (m_mode != ControllerMode::Program)
        m_hardware.coolerOn = on != 0;
    return true;
}

bool FurnaceController::setPressValve(std::uint8_t open) {
    m_hardware.pressValveOpen = open != 0;
    return true;
}

// A program that fails to decode is refused. Loading without starting is allowed even in Error.
bool FurnaceController::loadProgram(std::span<const std::uint8_t> bytes, bool start) {
    const auto program = StepProgram::decode(bytes);
    if (!program || (start && m_mode == ControllerMode::Error))
        return false;
    m_runner.load(*program, m_hardware);
    if (start)
        startRunner("program started");
    return true;
}

// If the controller is already in Program, leaveMode does not abort the runner, because the next
// mode is also Program. The end-hold check runs at once, so a program that has already ended, with
// a zero endHold, goes straight to Finish.
void FurnaceController::startRunner(std::string_view why) {
    m_standbyArmed = false;
    m_runner.start(m_hardware);
    m_endHeldSeconds = 0.0;
    enterMode(ControllerMode::Program, why);
    finishAfterEndHold();
}

void FurnaceController::finishAfterEndHold() {
    // Steps of a tenth of a second do not add up to whole seconds exactly.
    constexpr double kTolerance = 1e-6;
    // Ten 0.1 s slices add up to just under 1.0 s in floating point. Without the tolerance, a 1 s
    // endHold would wait one slice longer.
    if (!m_runner.running() && m_endHeldSeconds + kTolerance >= toSeconds(m_config.endHold))
        enterMode(ControllerMode::Finish, "program finished");
}

bool FurnaceController::endHeld() const {
    return m_mode == ControllerMode::Program && !m_runner.running();
}

// A given number replaces the loaded program, even if the start is then refused in Error. With no
// number, the last loaded program is used.
bool FurnaceController::startFromPanel(std::optional<std::uint8_t> programNumber) {
    if (programNumber) {
        const auto& records = m_library.library().records;
        const auto found = records.find(*programNumber);
        if (found == records.end())
            return false;
        const StepProgram program = panelProgram(found->second);
        m_runner.load(program, m_hardware);
    }
    if (!m_runner.hasProgram() || m_mode == ControllerMode::Error)
        return false;
    startRunner("program started on the panel");
    return true;
}

bool FurnaceController::pause(std::uint8_t how) {
    if (m_mode != ControllerMode::Program || endHeld())
        return false;
    const bool pausing = how == kTogglePause ? !m_runner.paused() : how != 0;
    m_runner.setPaused(pausing, m_hardware);
    return true;
}

bool FurnaceController::startProcedure(ProcedureKind kind) {
    if (m_mode == ControllerMode::Error || m_mode == ControllerMode::Program)
        return false;
    // Vacuum calibration starts only when the vacuum is below 3 %.
    if (kind == ProcedureKind::VacuumCalibration && m_hardware.pump.vacuum() >= kVentedVacuum)
        return false;
    m_procedure.start(kind, m_hardware);
    enterMode(procedureMode(kind), "procedure started");
    return true;
}

bool FurnaceController::standBy() {
    if (m_mode != ControllerMode::Program)
        return false;
    // Each command toggles the arming, so a second StandBy disarms it.
    m_standbyArmed = !m_standbyArmed;
    return true;
}

bool FurnaceController::nightMode() {
    if (busy())
        return false;
    enterMode(ControllerMode::Night, "night mode command");
    return true;
}

bool FurnaceController::setSupportTemperature(std::uint16_t celsius) {
    if (celsius > kSupportTemperatureLimit)
        return false;
    m_supportTemperature = celsius;
    // In other modes the new value is used the next time Support is entered.
    if (m_mode == ControllerMode::Support)
        applyIdleHeating();
    return true;
}

std::uint8_t FurnaceController::economy(std::uint8_t request) {
    // A request with bit 7 set, or one outside 90..96, only reads the current setting.
    constexpr std::uint8_t kReadOnly = 0x80;
    if ((request & kReadOnly) == 0 && request >= 90 && request <= 96)
        m_hardware.pump.setEconomy(request);
    return m_hardware.pump.economy();
}

void FurnaceController::raiseError(std::uint8_t number) {
    enterMode(ControllerMode::Error, "error raised");
    // The number is set after enterMode has run, so the observer still sees the previous error
    // number.
    m_errorNumber = number;
}

std::uint16_t FurnaceController::temperature() const {
    return clampedU16(m_hardware.temperature());
}

std::uint8_t FurnaceController::vacuum() const {
    // Floors and clamps to 0..99, so a vacuum of 45.7 reads 45.
    return static_cast<std::uint8_t>(std::clamp(std::floor(m_hardware.pump.vacuum()), 0.0, 99.0));
}

std::uint8_t FurnaceController::zone() const {
    const bool showsZone = m_mode == ControllerMode::Program || m_mode == ControllerMode::Finish;
    // Only the low 5 bits of the runner's zone are sent, and only in Program or Finish.
    return showsZone ? static_cast<std::uint8_t>(m_runner.zone() & 0x1F) : 0;
}

// Tried in this order: end-hold seconds, the runner's zone time, procedure elapsed time, then time
// in the current mode.
std::uint16_t FurnaceController::zoneTime() const {
    if (endHeld())
        return clampedU16(m_endHeldSeconds);
    if (m_mode == ControllerMode::Program)
        return m_runner.zoneSeconds();
    if (m_procedure.running())
        return m_procedure.elapsedSeconds();
    return clampedU16(m_modeSeconds);
}

std::uint16_t FurnaceController::zoneSetpoint() const {
    if (m_mode == ControllerMode::Program || m_mode == ControllerMode::Finish)
        return m_runner.zoneSetpoint();
    return m_hardware.heater.enabled() ? clampedU16(m_hardware.heater.target()) : 0;
}

std::array<std::uint16_t, 9> FurnaceController::adcReadings() const {
    const double t = m_hardware.temperature();
    const double ambient = m_hardware.thermal.ambient();
    // The reper channel reports the stored voltage once the temperature reaches the stored reper
    // temperature, and 0 before that.
    const bool reperTriggered = t >= m_params.u16(param::kReperTemperature);
    // At 1000 °C the coarse channel reads 1025 and the fine one 4100. An ambient of 22 gives 250,
    // and a vacuum of 50 gives 2500.
    return {clampedU16((ambient + 3.0) * 10.0),                   // cold junction, 10 mV/°C
            clampedU16(4500.0 - m_hardware.pump.vacuum() * 40.0), // vacuum sensor
            12050,                                                // 12 V rail
            3300,                                                 // logic supply
            clampedU16(t * 41.0 / 40.0),                          // thermocouple, coarse gain
            reperTriggered ? m_params.u16(param::kReperVoltage1) : std::uint16_t{0},
            4985, // -5 V supply
            0,
            clampedU16(t * 4.1)}; // thermocouple, fine gain
}

std::uint16_t FurnaceController::ambientReading() const {
    // The offset counts down: a lower offset reads a warmer room.
    const double offset = 50.0 - static_cast<double>(m_params.u8(param::kAmbientOffset));
    return clampedU16(m_hardware.thermal.ambient() + offset);
}

} // namespace krn::sim
