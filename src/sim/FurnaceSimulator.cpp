/*
 * Wraps the simulated controller in its serial link. receive() feeds bytes to a frame receiver.
 * Each whole frame goes to the protocol, or is refused by a named fault, and its reply is encoded,
 * shaped by random and named faults and queued in the pacer with a due time. advance() alone moves
 * simulated time: it runs the physics, fires an armed program error at its exact moment, replugs a
 * cable whose time is up and releases the due reply bytes.
 */
#include "sim/FurnaceSimulator.h"

#include "link/wire/LinkFrame.h"

#include <algorithm>
#include <string>
#include <utility>

namespace krn::sim {

namespace {
// A separate stream of randomness for the link, so faults never disturb the physics.
constexpr std::uint64_t kFaultSeedSalt = 0x6C696E6B66617574ull;

// "05 90 01": two hex digits a byte, spaces between.
std::string hexBytes(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t byte : bytes) {
        if (!text.empty())
            text += ' ';
        // High nibble first, then low: the byte 0x5A gives '5' and then 'A'.
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}
} // namespace

// m_controller is declared before m_protocol, so the controller already exists when the protocol
// is given a reference to it.
FurnaceSimulator::FurnaceSimulator(const SimulatorConfig& config)
    : m_config(config)
    , m_controller(config)
    , m_protocol(m_controller, config.identity)
    , m_faults(config.seed ^ kFaultSeedSalt)
    , m_pacer(config.timing) {
    m_faults.setSettings(config.faults);
    // Entering program mode stamps m_programStart with the current simulated time, and
    // programErrorDue() measures an armed error's moment from that stamp.
    m_controller.setModeObserver(
        [this](ControllerMode from, ControllerMode to, std::string_view why) {
            if (to == ControllerMode::Program)
                m_programStart = m_now;
            log("mode " + std::to_string(static_cast<int>(from)) + " -> " +
                std::to_string(static_cast<int>(to)) + " (" + std::string(modeName(to)) +
                "): " + std::string(why));
        });
}

void FurnaceSimulator::log(std::string_view line) const {
    if (m_logger)
        m_logger(line);
}

void FurnaceSimulator::logCommand(const LinkFrame& frame, const Reply& reply, const ReplyFate& fate,
                                  bool refused) const {
    // Clamping to the capacity keeps the logged span inside the data array even when the length
    // byte is larger.
    const std::size_t length = std::min<std::size_t>(frame.length, LinkFrame::kCapacity);
    std::string line = "command " + std::to_string(frame.command) + " [" +
                       hexBytes(std::span(frame.data.data(), length)) + "] -> reply of " +
                       std::to_string(reply.payload.size()) + " bytes";
    if (refused)
        line += ", refused";
    if (fate.dropped)
        line += ", dropped";
    if (fate.corrupted)
        line += ", corrupted";
    if (fate.badChecksum)
        line += ", wrong checksum";
    if (fate.delay > SimDuration{0})
        line += ", delayed";
    log(line);
}

void FurnaceSimulator::receive(std::span<const std::uint8_t> bytes) {
    // While unplugged the bytes are only counted; nothing reaches the receiver, so no partial
    // frame builds up.
    if (!m_plugged) {
        m_counters.bytesDiscarded += static_cast<std::uint32_t>(bytes.size());
        return;
    }
    for (std::uint8_t byte : bytes) {
        if (!m_receiver.feed(byte))
            continue;
        // The frame is copied out before takeFrame() so the receiver can go on with the rest of
        // this call's bytes; several frames in one call are handled in order.
        const LinkFrame frame = m_receiver.frame();
        m_receiver.takeFrame();
        handleFrame(frame);
    }
}

void FurnaceSimulator::handleFrame(const LinkFrame& frame) {
    ++m_counters.framesReceived;
    // A silent controller counts the frame but never runs the command, unlike a dropped reply,
    // where the command has been carried out.
    if (m_faults.settings().silent) {
        ++m_counters.commandsIgnored;
        return;
    }
    const std::size_t length = std::min<std::size_t>(frame.length, LinkFrame::kCapacity);
    const bool refused = refusedByNamedFault(frame.command);
    const Reply reply =
        refused ? ControllerProtocol::refusal(frame.command)
                : m_protocol.handle(frame.command, std::span(frame.data.data(), length));
    // The random fate comes first and the named faults then override it, so a named drop or wrong
    // checksum wins over a random corruption.
    ReplyFate fate = m_faults.decide();
    m_named.shapeReply(frame.command, fate);
    // Logged before the drop check, so lost replies still appear in the log.
    if (m_logCommands)
        logCommand(frame, reply, fate, refused);
    if (fate.dropped) {
        ++m_counters.repliesDropped;
        return;
    }
    LinkFrame out;
    out.command = reply.command;
    // A payload longer than the frame capacity is cut to it.
    out.length = static_cast<std::uint8_t>(std::min(reply.payload.size(), LinkFrame::kCapacity));
    std::copy_n(reply.payload.begin(), out.length, out.data.begin());
    std::vector<std::uint8_t> framed = encodeFrame(out);
    if (fate.corrupted)
        m_faults.corrupt(framed);
    if (fate.badChecksum)
        breakChecksum(framed);
    if (fate.corrupted || fate.badChecksum)
        ++m_counters.repliesCorrupted;
    // Counted as sent when queued; the bytes leave only once advance() reaches now plus the delay,
    // and unplug() clears any still waiting.
    m_pacer.send(framed, m_now + fate.delay);
    ++m_counters.repliesSent;
}

// A refused record or chunk never reaches the library store, as a real refusal leaves it out.
bool FurnaceSimulator::refusedByNamedFault(std::uint8_t command) {
    const auto piece = m_protocol.transferPiece(command);
    return piece && m_named.refuses(*piece);
}

void FurnaceSimulator::advance(SimDuration elapsed) {
    // Physics runs up to the very moment of a named program error, which strikes there.
    if (const auto due = programErrorDue(); due && *due - m_now <= elapsed) {
        const SimDuration before = *due - m_now;
        run(before);
        elapsed -= before;
        raiseProgramError();
    }
    run(elapsed);
    // Replug is checked only after the whole step, so a cable due back mid-step returns at the
    // step's end.
    if (m_replugAt && m_now >= *m_replugAt)
        replug();
    deliverDueBytes();
}

void FurnaceSimulator::run(SimDuration elapsed) {
    if (elapsed > SimDuration{0}) {
        m_controller.advance(elapsed);
        m_now += elapsed;
    }
}

// Only for the program running now, and only while its moment is still to come.
std::optional<SimDuration> FurnaceSimulator::programErrorDue() const {
    const auto& error = m_named.programError();
    if (!error || m_controller.mode() != ControllerMode::Program || m_controller.endHeld())
        return std::nullopt;
    const SimDuration due = m_programStart + error->at;
    // An error armed after its moment had already passed is skipped for this program, because due
    // lies behind the clock.
    if (due < m_now)
        return std::nullopt;
    return due;
}

void FurnaceSimulator::raiseProgramError() {
    // A program that ended first is left alone; the fault waits for the next one.
    if (m_controller.mode() != ControllerMode::Program || m_controller.endHeld())
        return;
    const std::uint8_t number = m_named.programError()->number;
    // Cleared before raising so the fault strikes only once.
    m_named.clear(NamedFault::ErrorAt);
    m_controller.raiseError(number);
}

void FurnaceSimulator::deliverDueBytes() {
    for (const TimedByte& byte : m_pacer.release(m_now)) {
        // A set handler takes every byte; only without one do bytes collect for takeOutput().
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
    // Pulling the cable discards queued replies, any half-received frame and undelivered output.
    m_pacer.clear();
    m_receiver.reset();
    m_output.clear();
    // An earlier scheduled replug is dropped; without a duration the cable stays out until
    // replug().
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
