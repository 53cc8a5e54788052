#include "sim/FurnaceSimulator.h"

#include "link/wire/LinkFrame.h"

#include <algorithm>
#include <string>
#include <utility>

namespace krn::sim {

namespace {
// A separate stream of randomness for the link, so faults never disturb the physics.
constexpr std::uint64_t faultSeedSalt = 0x6C696E6B66617574ull;
} // namespace

FurnaceSimulator::FurnaceSimulator(const SimulatorConfig& config)
    : m_config(config)
    , m_controller(config)
    , m_protocol(m_controller, config.identity)
    , m_faults(config.seed ^ faultSeedSalt)
    , m_pacer(config.timing) {
    m_faults.setSettings(config.faults);
    m_controller.setModeObserver(
        [this](ControllerMode from, ControllerMode to, std::string_view why) {
            log("mode " + std::to_string(static_cast<int>(from)) + " -> " +
                std::to_string(static_cast<int>(to)) + " (" + std::string(modeName(to)) +
                "): " + std::string(why));
        });
}

void FurnaceSimulator::log(std::string_view line) const {
    if (m_logger)
        m_logger(line);
}

void FurnaceSimulator::logCommand(const LinkFrame& frame, const Reply& reply,
                                  const ReplyFate& fate) const {
    std::string line = "command " + std::to_string(frame.command) + " (" +
                       std::to_string(frame.length) + " bytes) -> reply of " +
                       std::to_string(reply.payload.size()) + " bytes";
    if (fate.dropped)
        line += ", dropped";
    if (fate.corrupted)
        line += ", corrupted";
    if (fate.delay > SimDuration{0})
        line += ", delayed";
    log(line);
}

void FurnaceSimulator::receive(std::span<const std::uint8_t> bytes) {
    if (!m_plugged) {
        m_counters.bytesDiscarded += static_cast<std::uint32_t>(bytes.size());
        return;
    }
    for (std::uint8_t byte : bytes) {
        if (!m_receiver.feed(byte))
            continue;
        const LinkFrame frame = m_receiver.frame();
        m_receiver.takeFrame();
        handleFrame(frame);
    }
}

void FurnaceSimulator::handleFrame(const LinkFrame& frame) {
    ++m_counters.framesReceived;
    if (m_faults.settings().silent) {
        ++m_counters.commandsIgnored;
        return;
    }
    const std::size_t length = std::min<std::size_t>(frame.length, LinkFrame::capacity);
    const Reply reply = m_protocol.handle(frame.command, std::span(frame.data.data(), length));
    const ReplyFate fate = m_faults.decide();
    if (m_logCommands)
        logCommand(frame, reply, fate);
    if (fate.dropped) {
        ++m_counters.repliesDropped;
        return;
    }
    LinkFrame out;
    out.command = reply.command;
    out.length = static_cast<std::uint8_t>(std::min(reply.payload.size(), LinkFrame::capacity));
    std::copy_n(reply.payload.begin(), out.length, out.data.begin());
    std::vector<std::uint8_t> framed = encodeFrame(out);
    if (fate.corrupted) {
        m_faults.corrupt(framed);
        ++m_counters.repliesCorrupted;
    }
    m_pacer.send(framed, m_now + fate.delay);
    ++m_counters.repliesSent;
}

void FurnaceSimulator::advance(SimDuration elapsed) {
    if (elapsed > SimDuration{0}) {
        m_controller.advance(elapsed);
        m_now += elapsed;
    }
    if (m_replugAt && m_now >= *m_replugAt)
        replug();
    deliverDueBytes();
}

void FurnaceSimulator::deliverDueBytes() {
    for (const TimedByte& byte : m_pacer.release(m_now)) {
        if (m_outputHandler)
            m_outputHandler(byte);
        else
            m_output.push_back(byte.value);
    }
}

std::vector<std::uint8_t> FurnaceSimulator::takeOutput() {
    return std::exchange(m_output, {});
}

void FurnaceSimulator::unplug(std::optional<SimDuration> duration) {
    m_plugged = false;
    m_pacer.clear();
    m_receiver.reset();
    m_output.clear();
    m_replugAt.reset();
    if (duration)
        m_replugAt = m_now + *duration;
    log("cable unplugged");
}

void FurnaceSimulator::replug() {
    m_plugged = true;
    m_replugAt.reset();
    log("cable plugged in");
}

SimSnapshot FurnaceSimulator::snapshot() const {
    const FurnaceController& c = m_controller;
    const FurnaceHardware& hw = c.hardware();
    SimSnapshot s;
    s.mode = c.mode();
    s.errorNumber = c.errorNumber();
    s.paused = c.paused();
    s.temperature = hw.temperature();
    s.vacuum = hw.pump.vacuum();
    s.chamber = hw.chamber.state();
    s.chamberPosition = hw.chamber.position();
    s.pumpOn = hw.pump.on();
    s.heaterOn = hw.heaterOn();
    s.pressOn = hw.pressOn;
    s.coolerOn = hw.coolerOn;
    s.zone = c.zone();
    s.zoneTime = c.zoneTime();
    s.zoneSetpoint = c.zoneSetpoint();
    s.remainingMinutes = c.remainingMinutes();
    s.standbyArmed = c.standbyLamp();
    s.procedureStep = c.procedure().reportedStep();
    s.clock = c.clock().now();
    return s;
}

} // namespace krn::sim
