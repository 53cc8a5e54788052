/*
 * Turns one trainer line into a call on the FurnaceSimulator and returns the text to print.
 * execute splits off the first word and answers the built-in commands itself. Any other word is
 * offered in turn to the vacuum-fault, service-trainer and named-fault command sets, and the first
 * one that claims it gives the answer. Fault settings are read, changed and written back as a
 * whole. status and library only read the simulator's snapshot, its hardware and its stored
 * library. quitRequested reports a quit command so the caller can end the loop.
 */
#include "sim/SimControl.h"

#include "core/TextEncoding.h"
#include "sim/NamedFaultCommands.h"
#include "sim/NumberText.h"
#include "sim/ServiceTrainerCommands.h"
#include "sim/VacuumFaultCommands.h"

#include <cstdio>
#include <optional>

namespace krn::sim {

namespace {

// The help command and the answer to an unknown word both show this text, so a new command word
// belongs here as well.
constexpr std::string_view kHelpText =
    "commands: status | error N | clear | drop SHARE | corrupt SHARE | delay MS | "
    "silent on|off | unplug [SECONDS] | replug | panel-start [NUMBER] | panel-pause | "
    "vacuum-fault on|off | low-vacuum on|off | leak PERCENT | library | "
    "no-reply N once|always | refuse-record K | repeat-chunk K | bad-checksum | error-at S E | "
    "disarm KIND|all | params | param NAME VALUE | break heater|pump|drive | "
    "repair [heater|pump|drive] | quit";

// Whitespace-only text yields an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    // last is searched only once first was found, so the length is at least one.
    return text.substr(first, last - first + 1);
}

std::string chamberName(ChamberState state) {
    switch (state) {
    case ChamberState::HalfOpen:
        return "half-open";
    case ChamberState::Closing:
        return "closing";
    case ChamberState::Opening:
        return "opening";
    case ChamberState::Closed:
        return "closed";
    case ChamberState::Opened:
        return "opened";
    }
    // Reached only for a value outside the named states.
    return "?";
}

} // namespace

std::string SimControl::execute(std::string_view line) {
    line = trimmed(line);
    const auto space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    // The rest is trimmed again, so several spaces between word and value are accepted. Spaces
    // inside the value stay as typed.
    const std::string_view rest =
        space == std::string_view::npos ? std::string_view{} : trimmed(line.substr(space));
    // A blank line gets an empty answer.
    if (word.empty())
        return {};
    if (word == "help")
        return std::string(kHelpText);
    if (word == "status")
        return status();
    if (word == "library")
        return library();
    if (word == "quit") {
        m_quit = true;
        return "bye";
    }
    if (word == "error") {
        // The cast to uint8_t drops any fraction, while the answer echoes the text exactly as it
        // was typed.
        const auto n = parseNumber<double>(rest, 0, 255);
        if (!n)
            return "error needs a number 0..255";
        m_sim.raiseError(static_cast<std::uint8_t>(*n));
        return "error " + std::string(rest) + " raised";
    }
    // clear stops the controller. stop's result picks the answer, so there is nothing to report
    // when nothing was running.
    if (word == "clear")
        return m_sim.controller().stop() ? "stopped" : "nothing to clear";
    if (word == "drop" || word == "corrupt" || word == "delay" || word == "silent")
        return setFault(word, rest);
    if (word == "unplug")
        return unplug(rest);
    if (word == "replug") {
        m_sim.replug();
        return "plugged in";
    }
    if (word == "panel-start")
        return panelStart(rest);
    if (word == "panel-pause")
        return panelPause(rest);
    // Each of these sets returns nothing for a word it does not know, so this order decides which
    // set wins a word. The named-fault set is asked last.
    if (auto answer = executeVacuumFault(m_sim.controller().hardware(), word, rest))
        return *std::move(answer);
    if (auto answer = executeServiceTrainer(m_sim.controller(), word, rest))
        return *std::move(answer);
    if (auto answer = executeNamedFault(m_sim.namedFaults(), word, rest))
        return *std::move(answer);
    // An unknown word gets the whole help text appended to the answer.
    return "unknown command; " + std::string(kHelpText);
}

std::string SimControl::setFault(std::string_view name, std::string_view value) {
    // Starts from the current settings so one command changes a single field and keeps the rest.
    FaultSettings faults = m_sim.faults();
    if (name == "silent") {
        if (value != "on" && value != "off")
            return "silent on|off";
        faults.silent = value == "on";
    } else if (name == "delay") {
        const auto ms = parseNumber<double>(value, 0, 60'000);
        if (!ms)
            return "delay needs milliseconds 0..60000";
        // The cast cuts any fraction of a millisecond toward zero.
        faults.replyDelay = std::chrono::milliseconds(static_cast<long>(*ms));
    } else {
        // drop and corrupt both take a share 0..1 and differ only in the field written below.
        const auto share = parseNumber<double>(value, 0.0, 1.0);
        if (!share)
            return std::string(name) + " needs a share 0..1";
        (name == "drop" ? faults.dropShare : faults.corruptShare) = *share;
    }
    // Reached only after a value was accepted, so a rejected value leaves the faults untouched.
    m_sim.setFaults(faults);
    return std::string(name) + " set";
}

std::string SimControl::unplug(std::string_view seconds) {
    // Without a value the cable stays out until a replug command.
    if (seconds.empty()) {
        m_sim.unplug();
        return "unplugged until replug";
    }
    // A timed unplug must last at least 0.1 s. The seconds go through a double duration, so 2.5
    // becomes two and a half seconds in SimDuration's ticks.
    const auto s = parseNumber<double>(seconds, 0.1, 1e6);
    if (!s)
        return "unplug needs seconds";
    m_sim.unplug(std::chrono::duration_cast<SimDuration>(std::chrono::duration<double>(*s)));
    return "unplugged for " + std::string(seconds) + " s";
}

std::string SimControl::panelStart(std::string_view text) {
    // Left empty when no number is given, and startFromPanel then gets no program number.
    std::optional<std::uint8_t> programNumber;
    if (!text.empty()) {
        const auto n = parseNumber<double>(text, 0, 255);
        if (!n)
            return "panel-start needs a program number 0..255";
        programNumber = static_cast<std::uint8_t>(*n);
    }
    return m_sim.startFromPanel(programNumber) ? "program started" : "no such program to start";
}

std::string SimControl::panelPause(std::string_view text) {
    if (!text.empty())
        return "panel-pause takes no value";
    if (!m_sim.pauseFromPanel())
        return "no program running to pause";
    // The same panel key pauses or resumes, and the snapshot taken afterwards tells which of the
    // two happened.
    return m_sim.snapshot().paused ? "program paused" : "program resumed";
}

std::string SimControl::status() const {
    const SimSnapshot s = m_sim.snapshot();
    // 240 bytes holds the usual line, and snprintf cuts anything longer instead of writing past
    // the buffer.
    char text[240];
    std::snprintf(text, sizeof text,
                  "mode %d (%s) error %d%s | T=%.1f C set %u | P=%.1f%% pump %s | chamber %s | "
                  "heater %s | zone %u %us | %02d:%02d:%02d %s",
                  static_cast<int>(s.mode), std::string(modeName(s.mode)).c_str(), s.errorNumber,
                  s.paused ? " paused" : "", s.temperature, s.zoneSetpoint, s.vacuum,
                  s.pumpOn ? "on" : "off", chamberName(s.chamber).c_str(),
                  s.heaterOn ? "on" : "off", s.zone, s.zoneTime, s.clock.hour, s.clock.minute,
                  s.clock.second, m_sim.plugged() ? "plugged" : "unplugged");
    // Extra lines are added only for conditions in force, so an undisturbed simulator shows just
    // the one line.
    std::string answer = text;
    if (const std::string vacuum = describeVacuumFaults(m_sim.controller().hardware());
        !vacuum.empty())
        answer += "\nvacuum: " + vacuum;
    if (const std::string broken = describeBrokenUnits(m_sim.controller().hardware());
        !broken.empty())
        answer += "\nunits: " + broken;
    if (m_sim.controller().standbyArmed())
        answer += "\nstandby armed";
    if (const std::string armed = describeNamedFaults(m_sim.namedFaults()); !armed.empty())
        answer += "\narmed: " + armed;
    return answer;
}

// Lists each stored mass with its layers' numbers and names converted from CP1251, one mass per
// line. The last line gives the number of records.
std::string SimControl::library() const {
    const StoredLibrary& lib = m_sim.library();
    if (lib.masses.empty())
        return "no library stored";
    std::string text;
    for (const StoredMass& mass : lib.masses) {
        text += "mass \"" + encoding::fromCp1251(mass.name) + "\":";
        for (const StoredLayer& layer : mass.layers) {
            text += " [" + std::to_string(layer.number) + "] \"" +
                    encoding::fromCp1251(layer.name) + "\"";
            // Records are keyed by layer number, so this marks a layer whose number has no stored
            // record.
            if (!lib.records.contains(layer.number))
                text += " (no record)";
        }
        text += '\n';
    }
    // Counts every record, including any that no layer refers to.
    text += std::to_string(lib.records.size()) + " records";
    return text;
}

} // namespace krn::sim
