#pragma once

#include "link/wire/FrameReceiver.h"
#include "sim/ControllerProtocol.h"
#include "sim/FaultInjector.h"
#include "sim/FurnaceController.h"
#include "sim/NamedFaults.h"
#include "sim/ReplyPacer.h"
#include "sim/SimulatorConfig.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace krn::sim {

// The furnace at a glance, for tests and for a trainer watching a session.
struct SimSnapshot {
    ControllerMode mode = ControllerMode::Support;
    std::uint8_t errorNumber = 0;
    bool paused = false;
    double temperature = 0.0;
    double vacuum = 0.0;
    ChamberState chamber = ChamberState::Closed;
    double chamberPosition = 0.0;
    bool pumpOn = false;
    bool heaterOn = false;
    bool pressOn = false;
    bool coolerOn = false;
    std::uint8_t zone = 0;
    std::uint16_t zoneTime = 0;
    std::uint16_t zoneSetpoint = 0;
    std::uint16_t remainingMinutes = 0;
    bool standbyArmed = false;
    std::uint8_t procedureStep = 0;
    SimDateTime clock;
};

struct LinkCounters {
    std::uint32_t framesReceived = 0;
    std::uint32_t repliesSent = 0;
    std::uint32_t repliesDropped = 0;
    std::uint32_t repliesCorrupted = 0;
    std::uint32_t commandsIgnored = 0; // while silent
    std::uint32_t bytesDiscarded = 0;  // while unplugged
};

// The simulated furnace controller behind its serial line. Bytes from the console go in with
// receive(); simulated time moves only with advance(), which runs the physics and releases the
// reply bytes whose time has come, to the output handler or to takeOutput().
//
//     FurnaceSimulator sim(config);
//     sim.receive(encodeFrame(identifyFrame));
//     sim.advance(std::chrono::milliseconds(50));
//     auto reply = sim.takeOutput();
class FurnaceSimulator {
public:
    using OutputHandler = std::function<void(const TimedByte& byte)>;
    using Logger = std::function<void(std::string_view line)>;

    explicit FurnaceSimulator(const SimulatorConfig& config = {});
    FurnaceSimulator(const FurnaceSimulator&) = delete;
    FurnaceSimulator& operator=(const FurnaceSimulator&) = delete;

    // The link.
    void receive(std::span<const std::uint8_t> bytes);
    void advance(SimDuration elapsed);
    SimDuration now() const { return m_now; }
    std::vector<std::uint8_t> takeOutput();
    // With a handler set, released bytes go to it instead of takeOutput().
    void setOutputHandler(OutputHandler handler) { m_outputHandler = std::move(handler); }
    std::optional<SimDuration> nextOutputDue() const { return m_pacer.nextDue(); }

    // The trainer's controls.
    void setFaults(const FaultSettings& faults) { m_faults.setSettings(faults); }
    const FaultSettings& faults() const { return m_faults.settings(); }
    // Faults that strike exactly where they are named, beside the random ones above.
    NamedFaults& namedFaults() { return m_named; }
    const NamedFaults& namedFaults() const { return m_named; }
    void raiseError(std::uint8_t number) { m_controller.raiseError(number); }
    // Pulls the cable: nothing is received or sent until replug(), or until `duration` passed.
    void unplug(std::optional<SimDuration> duration = std::nullopt);
    void replug();
    bool plugged() const { return m_plugged; }
    // The furnace's own start key: the program last sent, or a stored program by number.
    bool startFromPanel(std::optional<std::uint8_t> programNumber = std::nullopt) {
        return m_controller.startFromPanel(programNumber);
    }
    // The furnace's own pause key: pauses the running program or resumes it.
    bool pauseFromPanel() { return m_controller.pause(FurnaceController::kTogglePause); }
    void setLogger(Logger logger) { m_logger = std::move(logger); }
    // Logs every command and what became of its reply.
    void setCommandLogging(bool on) { m_logCommands = on; }

    // Looking inside.
    SimSnapshot snapshot() const;
    const StoredLibrary& library() const { return m_controller.library().library(); }
    const ParameterBlock& parameters() const { return m_controller.parameters(); }
    const LinkCounters& counters() const { return m_counters; }
    FurnaceController& controller() { return m_controller; }
    const FurnaceController& controller() const { return m_controller; }

private:
    void handleFrame(const LinkFrame& frame);
    bool refusedByNamedFault(std::uint8_t command);
    void run(SimDuration elapsed);
    std::optional<SimDuration> programErrorDue() const;
    void raiseProgramError();
    void deliverDueBytes();
    void log(std::string_view line) const;
    void logCommand(const LinkFrame& frame, const Reply& reply, const ReplyFate& fate,
                    bool refused) const;

    SimulatorConfig m_config;
    FurnaceController m_controller;
    ControllerProtocol m_protocol;
    FaultInjector m_faults;
    NamedFaults m_named;
    ReplyPacer m_pacer;
    FrameReceiver m_receiver;
    OutputHandler m_outputHandler;
    Logger m_logger;
    std::vector<std::uint8_t> m_output;
    LinkCounters m_counters;
    SimDuration m_now{0};
    SimDuration m_programStart{0}; // when the controller last entered program mode
    bool m_plugged = true;
    bool m_logCommands = false;
    std::optional<SimDuration> m_replugAt;
};

} // namespace krn::sim
