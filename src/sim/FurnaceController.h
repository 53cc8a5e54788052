#pragma once

#include "sim/ControllerClock.h"
#include "sim/ControllerMode.h"
#include "sim/FurnaceHardware.h"
#include "sim/LibraryStore.h"
#include "sim/ParameterBlock.h"
#include "sim/ProcedureRunner.h"
#include "sim/ProgramRunner.h"
#include "sim/SimRandom.h"
#include "sim/SimulatorConfig.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace krn::sim {

// The furnace controller's firmware as a model: one mode at a time, entered only through
// enterMode(), the hardware it drives, the program and procedure runners, its stored
// parameters, clock and program library. Operations return false when the controller refuses
// them in its present mode.
class FurnaceController {
public:
    using ModeObserver =
        std::function<void(ControllerMode from, ControllerMode to, std::string_view why)>;

    explicit FurnaceController(const SimulatorConfig& config);

    void advance(SimDuration elapsed);
    void setModeObserver(ModeObserver observer) { m_observer = std::move(observer); }

    // Operations, as the commands ask for them.
    bool stop(); // true when something was running
    bool driveChamber(std::uint8_t how);
    bool switchHeater(std::uint8_t on);
    bool switchPump(std::uint8_t how);
    bool setCooler(std::uint8_t on);
    bool setPressValve(std::uint8_t open);
    bool loadProgram(std::span<const std::uint8_t> bytes, bool start);
    // 0 resumes, kTogglePause pauses or resumes, anything else pauses.
    static constexpr std::uint8_t kTogglePause = 3;
    bool pause(std::uint8_t how);
    bool continuePressing() { return m_runner.requestContinue(); }
    bool startProcedure(ProcedureKind kind);
    bool standBy();
    bool nightMode();
    bool setSupportTemperature(std::uint16_t celsius);
    bool setClock(const SimDateTime& moment) { return m_clock.set(moment); }
    std::uint8_t economy(std::uint8_t request);
    bool writeParameters(std::span<const std::uint8_t> bytes) { return m_params.assign(bytes); }
    void raiseError(std::uint8_t number);
    // The panel's start: the program last loaded, or a stored library record by its number.
    bool startFromPanel(std::optional<std::uint8_t> programNumber);

    // Readings, as the replies report them.
    ControllerMode mode() const { return m_mode; }
    std::uint8_t errorNumber() const { return m_errorNumber; }
    bool paused() const { return m_runner.paused(); }
    // The program has reached its end step and is still shown in program mode for a while.
    bool endHeld() const;
    std::uint16_t temperature() const;
    std::uint8_t vacuum() const;
    std::uint8_t stateBits() const { return m_hardware.stateBits(); }
    std::uint8_t zone() const;
    std::uint16_t zoneTime() const;
    std::uint16_t zoneSetpoint() const;
    bool standbyLamp() const { return m_standbyArmed || m_mode == ControllerMode::Standby; }
    // A `StandBy` during a program: the furnace goes to stand-by when the program ends.
    bool standbyArmed() const { return m_standbyArmed; }
    std::uint16_t supportTemperature() const { return m_supportTemperature; }
    std::uint16_t remainingMinutes() const { return m_runner.remainingMinutes(m_hardware); }
    std::array<std::uint16_t, 9> adcReadings() const;
    std::uint16_t ambientReading() const;

    const ParameterBlock& parameters() const { return m_params; }
    const ProcedureRunner& procedure() const { return m_procedure; }
    const ControllerClock& clock() const { return m_clock; }
    const FurnaceHardware& hardware() const { return m_hardware; }
    FurnaceHardware& hardware() { return m_hardware; }
    LibraryStore& library() { return m_library; }
    const LibraryStore& library() const { return m_library; }

private:
    // The one transition function: leaves the present mode, enters `next`, tells the observer.
    void enterMode(ControllerMode next, std::string_view why);
    void leaveMode(ControllerMode next);
    void startRunner(std::string_view why);
    void finishAfterEndHold();
    void applyIdleHeating();
    void stepOnce(double seconds);
    void stepMode(double seconds);
    void countHeaterTime();
    bool busy() const;

    SimulatorConfig m_config;
    FurnaceHardware m_hardware;
    ProgramRunner m_runner;
    ProcedureRunner m_procedure;
    ParameterBlock m_params;
    ControllerClock m_clock;
    LibraryStore m_library;
    SimRandom m_random;
    ModeObserver m_observer;
    ControllerMode m_mode = ControllerMode::Support;
    std::uint8_t m_errorNumber = 0;
    std::uint16_t m_supportTemperature;
    bool m_manualHeater = false;
    bool m_standbyArmed = false;
    double m_modeSeconds = 0.0;
    double m_endHeldSeconds = 0.0; // in program mode since the program reached its end
    double m_countedHeaterSeconds = 0.0;
};

} // namespace krn::sim
