/*
 * Carries out one service command on a furnace. runService checks the password and office value
 * for set and reset-counter without touching the port, then opens the port with a logbook under
 * the data folder. ServiceRun waits until the link is polling and the furnace is identified, then
 * reads, writes the parameter block or one setting, or starts a procedure. Each exchange pumps the
 * port through runUntil until a reply counter moves or a time limit passes. Writes end with a
 * read-back and print of the furnace state, and procedures end with the logbook entry they leave.
 */
#include "app/tool/ServiceRun.h"

#include "app/tool/ServicePasswordCommand.h"
#include "app/tool/ServiceStateText.h"
#include "app/tool/Tool.h"
#include "core/DataFolders.h"
#include "core/IniFile.h"
#include "platform/native/SodiumPasswordHasher.h"
#include "service/OfficeFields.h"
#include "service/ServicePageTexts.h"
#include "service/ServicePassword.h"

#include <chrono>

namespace krn::tool {

namespace {

using namespace std::chrono_literals;
using Action = ServiceCommand::Action;

// How long a furnace has to answer the opening and each read or write: a few poll rounds.
constexpr auto kAnswerWait = 10s;
// The time the logbook recorder is given to finish after a parameter write or a procedure's end.
constexpr auto kLogbookWait = 15s;
// Where the block holds the heater worktime counter (4 bytes) and coefficient 1 (2 bytes).
constexpr std::size_t kHeaterCounterOffset = 34;
// Coefficient 1 is stored low byte first at this offset, as correct writes it.
constexpr std::size_t kCoefficient1Offset = 12;

// Autotest and both calibrations fall to the half-hour default. When a limit passes, runProcedure
// stops the procedure whatever state it is in.
std::chrono::milliseconds procedureLimit(LogbookProcedure procedure) {
    switch (procedure) {
    case LogbookProcedure::TemperatureCorrection:
    case LogbookProcedure::OverheatAdjustment:
        return 2h;
    case LogbookProcedure::HeaterFiring:
        return 8h;
    default:
        return 30min;
    }
}

// Autotest is also the default branch, so any procedure not listed here maps to the autotest.
ServiceProcedure& procedureOf(ServiceProcedures& all, LogbookProcedure procedure) {
    switch (procedure) {
    case LogbookProcedure::VacuumCalibration:
        return all.vacuumCalibration();
    case LogbookProcedure::DriveCalibration:
        return all.driveCalibration();
    case LogbookProcedure::TemperatureCorrection:
        return all.correctionRun();
    case LogbookProcedure::OverheatAdjustment:
        return all.overheatAdjustment();
    case LogbookProcedure::HeaterFiring:
        return all.heaterFiring();
    default:
        return all.autotest();
    }
}

// The step that completes a procedure, as its progress shows it; 0: it shows the zone instead.
std::uint8_t completingStep(LogbookProcedure procedure) {
    // Both calibrations finish one past their last step. TemperatureCorrection falls to 0, so its
    // progress is followed by zone rather than by test step.
    switch (procedure) {
    case LogbookProcedure::VacuumCalibration:
        return VacuumCalibration::kLastStep + 1;
    case LogbookProcedure::DriveCalibration:
        return DriveCalibration::kLastStep + 1;
    case LogbookProcedure::OverheatAdjustment:
        return OverheatAdjustment::kFinalStep;
    case LogbookProcedure::HeaterFiring:
        return HeaterFiring::kFiredStep;
    case LogbookProcedure::Autotest:
        return Autotest::kFinalStep;
    default:
        return 0;
    }
}

// The office commands' checks that need no furnace: the password, and the value of `set`.
// The value to store, or why the command is refused.
struct OfficeCheck {
    // Holds a value only when the command may go ahead: 0 for reset-counter, or the edited stored
    // value for set.
    std::optional<std::uint16_t> value;
    std::string refusal;
};

// The checks run in order: a folder for the ini file, a line of input, the password against the
// stored hash, and for set the typed text against the field. A value above the limit is not
// refused here. officeEdit gives a replacement for it, which runService reports.
OfficeCheck checkOffice(const ServiceCommand& command, const UserServices& services) {
    const auto folder = serviceDataFolder(command.dataDir, services);
    if (!folder)
        return {std::nullopt, "this build needs --data-dir to find the service password"};
    const std::optional<std::string> entered = firstLine(services.in);
    if (!entered)
        return {std::nullopt, "no password given"};
    const IniFile settings(*folder / "console_parameters.ini");
    const SodiumPasswordHasher hasher;
    const StoredServicePassword password(
        settings, [&hasher](const std::string& stored, const std::string& typed) {
            return hasher.verify(stored, typed);
        });
    if (!password.accepts(*entered))
        return {std::nullopt, "the password is not right"};
    if (command.action != Action::Set)
        return {0, {}};
    // command.field is used as the parser left it, so it must index within kOfficeFields.
    const OfficeField& field = kOfficeFields[command.field];
    const OfficeEdit edit = officeEdit(field, command.text);
    // An edit with no stored value is read as the text lying below the field's lower limit.
    if (!edit.stored)
        return {std::nullopt,
                command.text + " is below the field's lower limit " + std::to_string(field.lower)};
    return {edit.stored, {}};
}

// One command's run on the opened furnace.
class ServiceRun {
public:
    ServiceRun(const ServiceCommand& command, ServiceFurnace& port, std::ostream& out,
               std::ostream& err)
        : m_command(command)
        , m_port(port)
        , m_out(out)
        , m_err(err) {}

    // officeValue holds a value only when the command needed the password. The Set branch
    // dereferences it, so it relies on runService having passed the office check.
    int run(std::optional<std::uint16_t> officeValue) {
        if (!connect()) {
            m_err << "krn-tool: service: no furnace answers on " << m_command.port << "\n";
            return kExitNoFurnace;
        }
        switch (m_command.action) {
        case Action::Params:
            return readBackAndPrint();
        case Action::Set:
            return writeParams([&](std::span<std::uint8_t, ControllerParams::kSize> block) {
                setOfficeValue(kOfficeFields[m_command.field], block, *officeValue);
                return true;
            });
        case Action::ResetCounter:
            // Clears the four bytes of the heater worktime counter. The rest of the block goes
            // back exactly as it was read.
            return writeParams([](std::span<std::uint8_t, ControllerParams::kSize> block) {
                std::fill_n(block.begin() + kHeaterCounterOffset,
                            sizeof(ControllerParams::heaterCounter), std::uint8_t{0});
                return true;
            });
        case Action::Correction:
            return writeParams([&](std::span<std::uint8_t, ControllerParams::kSize> block) {
                return correct(block);
            });
        case Action::Run:
            return runProcedure();
        default:
            return writeSetting();
        }
    }

private:
    Furnace& furnace() { return m_port.tool().furnace(); }
    FurnaceStatus& status() { return furnace().link().status(); }
    ServiceProcedures& procedures() { return furnace().procedures(); }

    // Connected only once the link is polling and the identity, status and mode have all arrived,
    // within ten seconds of opening.
    bool connect() {
        if (!m_port.open())
            return false;
        return m_port.runUntil(
            [this] {
                const FurnaceStatus& s = status();
                return furnace().linkPhase() == LinkPhase::Polling && s.identified &&
                       s.statusReceived && s.modeReceived;
            },
            kAnswerWait);
    }

    // Raises a read and waits for a reply it could take (a reply of the wrong length is not).
    bool read(Request request, Command reply) {
        // The decoded replies are counted before raising the request, so only a reply that arrives
        // after the request ends the wait; an earlier one cannot.
        const std::uint32_t before = procedures().decodedRepliesTo(reply);
        furnace().raise(request);
        return m_port.runUntil([&] { return procedures().decodedRepliesTo(reply) > before; },
                               kAnswerWait);
    }

    // Raises a write and waits for the furnace's answer to it.
    bool write(Request request, Command reply, std::optional<std::uint8_t> argument = {}) {
        // Counts all replies rather than decoded ones, because a write needs only the furnace's
        // answer and not a usable reply.
        const std::uint32_t before = procedures().repliesTo(reply);
        if (argument)
            furnace().raise(request, *argument);
        else
            furnace().raise(request);
        return m_port.runUntil([&] { return procedures().repliesTo(reply) > before; }, kAnswerWait);
    }

    bool readBack() {
        // Stops at the first read that gets no answer. The printed state needs all four: support
        // temperature, economy, clock and the parameter block.
        return read(Request::ReadSupportTemperature, Command::ReadSupportTemperature) &&
               read(Request::ReadEconomy, Command::EconomyMode) &&
               read(Request::Clock, Command::ReadClock) &&
               read(Request::ReadParameters, Command::ReadControllerParams);
    }

    int readBackAndPrint() {
        if (!readBack()) {
            m_err << "krn-tool: service: the furnace did not answer the reads\n";
            return kExitCheckFailed;
        }
        m_out << (m_command.json ? serviceStateJson(status()) : serviceStateText(status()));
        return kExitOk;
    }

    // A program or a procedure runs: its parameters are not written under it.
    bool busy() {
        // Busy while any service operation is under way, or whenever the mode is other than
        // support, finish or standby.
        const FurnaceMode mode = status().mode;
        return !furnace().operation().is(ServiceOp::None) ||
               (mode != FurnaceMode::Support && mode != FurnaceMode::Finish &&
                mode != FurnaceMode::Standby);
    }

    // The block is written only as read on this link, changed by `change`.
    template <typename Change> int writeParams(Change change) {
        if (busy()) {
            m_err << "krn-tool: service: the furnace is busy (mode " << int{code(status().mode)}
                  << "); nothing written\n";
            return kExitRefused;
        }
        // The block is read fresh so that the change applies to the furnace's current values, not
        // to whatever the status held before.
        if (!read(Request::ReadParameters, Command::ReadControllerParams)) {
            m_err << "krn-tool: service: the furnace did not send its parameters\n";
            return kExitCheckFailed;
        }
        // change edits status().controllerParams in place, on the copy just read. If it returns
        // false, the command is refused with nothing written.
        if (!change(std::span<std::uint8_t, ControllerParams::kSize>(status().controllerParams)))
            return kExitRefused;
        if (!write(Request::WriteParameters, Command::WriteControllerParams)) {
            m_err << "krn-tool: service: the furnace did not take the parameters\n";
            return kExitCheckFailed;
        }
        // The write is recorded, and the logbook then gets up to fifteen seconds to finish before
        // the read-back. Running out of that time is not treated as an error.
        procedures().recordParametersWritten();
        m_port.runUntil([this] { return !procedures().recorder().waiting(); }, kLogbookWait);
        return readBackAndPrint();
    }

    // Coefficient 1 follows coefficient 2 by twice the correction; a step that would wrap it
    // round is not taken.
    bool correct(std::span<std::uint8_t, ControllerParams::kSize> block) {
        // Coefficient 2 of 1000 and correction 50 give coefficient 1 = 900, written as 0x84 then
        // 0x03. Correction -299 with coefficient 2 at 65000 would give 65598, above 0xFFFF, so it
        // is refused.
        const ControllerParams params = decodeControllerParams(block);
        const int coefficient1 = params.coefficient2 - 2 * m_command.value;
        if (coefficient1 < 0 || coefficient1 > 0xFFFF) {
            m_err << "krn-tool: service: correction " << m_command.value
                  << " would take coefficient 1 out of its range; nothing written\n";
            return false;
        }
        block[kCoefficient1Offset] = static_cast<std::uint8_t>(coefficient1 & 0xFF);
        block[kCoefficient1Offset + 1] = static_cast<std::uint8_t>(coefficient1 >> 8);
        return true;
    }

    int writeSetting() {
        FurnaceStatus& s = status();
        bool answered = false;
        switch (m_command.action) {
        case Action::SupportTemperature:
            // The value is staged in the status before the request is raised. The command's range
            // of 0 to 400 fits in 16 bits.
            s.supportTemperatureToWrite = static_cast<std::uint16_t>(m_command.value);
            answered = write(Request::WriteSupportTemperature, Command::WriteSupportTemperature);
            break;
        case Action::Clock:
            // Seconds are always written as zero and the year as its offset from 2000, so 2031
            // goes out as 31. possibleDate keeps the year between 2000 and 2099, so it fits in a
            // byte.
            s.clockToSet = {.hours = static_cast<std::uint8_t>(m_command.clock.hour),
                            .minutes = static_cast<std::uint8_t>(m_command.clock.minute),
                            .seconds = 0,
                            .day = static_cast<std::uint8_t>(m_command.clock.day),
                            .month = static_cast<std::uint8_t>(m_command.clock.month),
                            .year = static_cast<std::uint8_t>(m_command.clock.year - 2000)};
            answered = write(Request::SetClock, Command::SetClock);
            break;
        case Action::Economy:
            s.economySetting = static_cast<std::uint8_t>(m_command.value);
            // Economy is answered with the same EconomyMode reply that the economy read gets.
            answered = write(Request::SetEconomy, Command::EconomyMode);
            break;
        default:
            // Only cooler and valve reach this branch. They pass their 0 or 1 as the request
            // argument rather than through the status.
            answered = write(
                m_command.action == Action::Cooler ? Request::Cooler : Request::PressValve,
                m_command.action == Action::Cooler ? Command::SetCooler : Command::SetPressValve,
                static_cast<std::uint8_t>(m_command.value));
            break;
        }
        if (!answered) {
            m_err << "krn-tool: service: the furnace did not answer the write\n";
            return kExitCheckFailed;
        }
        return readBackAndPrint();
    }

    int runProcedure() {
        const LogbookProcedure which = m_command.procedure;
        ServiceProcedure& procedure = procedureOf(procedures(), which);
        std::optional<LogbookEntry> end;
        // The listener keeps the latest logbook entry for this procedure only. Entries for other
        // procedures are ignored, and the kept entry is printed as the end.
        procedures().setLogbookListener([&](const LogbookEntry& entry) {
            if (entry.procedure == which)
                end = entry;
        });
        // Elapsed time comes from the tool's steady clock, from just before the start to just
        // after the stop, so it includes the stop.
        const auto started = m_port.tool().clock().steadyNow();
        // A refused start is told apart by the link: if it is still polling, the procedure would
        // not start; otherwise the furnace is gone.
        if (!procedure.start())
            return furnace().linkPhase() == LinkPhase::Polling ? kExitRefused : kExitNoFurnace;
        m_port.runUntil([&] { return followed(procedure); }, procedureLimit(which));
        // Cancel, a heater firing that is done, or a procedure past its time limit.
        procedure.stop();
        const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(
            m_port.tool().clock().steadyNow() - started);
        // The wait ends only when an end entry has arrived and the recorder is no longer waiting.
        m_port.runUntil([&] { return end && !procedures().recorder().waiting(); }, kLogbookWait);
        if (!end) {
            m_err << "krn-tool: service: the procedure's end was not recorded\n";
            return kExitCheckFailed;
        }
        // Unit states are reported only for the autotest.
        const std::optional<AutotestUnits> units =
            which == LogbookProcedure::Autotest
                ? std::optional<AutotestUnits>(procedures().autotest().units())
                : std::nullopt;
        const auto seconds = static_cast<std::uint32_t>(elapsed.count());
        m_out << (m_command.json ? procedureJson(*end, seconds, units)
                                 : procedureText(*end, seconds, units));
        // Any result other than Completed gives the check-failed status.
        return end->result == LogbookResult::Completed ? kExitOk : kExitCheckFailed;
    }

    // Prints the progress as it moves; true once following the procedure is over.
    bool followed(ServiceProcedure& procedure) {
        // When the completing step is 0, the zone is followed instead of the test step. A line is
        // printed only when the followed value changes. m_lastStep starts at -1, which no step
        // byte equals, so the first poll while running always prints.
        const std::uint8_t completing = completingStep(m_command.procedure);
        const std::uint8_t step = completing == 0 ? status().zone : status().testStep;
        if (procedure.running() && step != m_lastStep) {
            m_lastStep = step;
            const std::uint32_t seconds = procedure.elapsedSeconds();
            m_err << logbookName(m_command.procedure) << ": "
                  << (completing == 0 ? "zone " + std::to_string(step) + " " + elapsedText(seconds)
                                      : progressText(step, completing, seconds))
                  << "\n";
        }
        // Heater firing is over once it reaches Fired, even while it still runs, and runProcedure
        // then stops it. A port interruption also ends the following.
        const bool fired = procedures().heaterFiring().state() == HeaterFiringState::Fired;
        return !procedure.running() || m_port.interrupted() ||
               (m_command.procedure == LogbookProcedure::HeaterFiring && fired);
    }

    const ServiceCommand& m_command;
    ServiceFurnace& m_port;
    std::ostream& m_out;
    std::ostream& m_err;
    int m_lastStep = -1;
};

} // namespace

int runService(const ServiceCommand& command, const ServiceFurnaceMaker& openFurnace,
               const UserServices& services, std::ostream& out, std::ostream& err) {
    std::optional<std::uint16_t> officeValue;
    // The office check comes before the port maker is examined, so a wrong password is refused
    // even in a build that cannot open a port.
    if (command.needsPassword()) {
        const OfficeCheck check = checkOffice(command, services);
        if (!check.value) {
            err << "krn-tool: service: " << check.refusal << "; nothing sent\n";
            return kExitRefused;
        }
        officeValue = check.value;
        if (command.action == Action::Set) {
            // officeEdit runs a second time only to report the value stored in place of text above
            // the limit.
            const OfficeEdit edit = officeEdit(kOfficeFields[command.field], command.text);
            if (edit.replacement)
                err << "krn-tool: service: " << command.text << " is above the limit; "
                    << *edit.replacement << " is stored\n";
        }
    }
    if (!openFurnace) {
        err << "krn-tool: service: this build cannot open a port\n";
        return kExitUsage;
    }
    const auto folder = serviceDataFolder(command.dataDir, services);
    // Without a data folder, the logbook path is left empty.
    const ToolFurnaceSetup setup{.messages = err,
                                 .logbook = folder
                                                ? *folder / "Service" / "calibration-logbook.jsonl"
                                                : std::filesystem::path{}};
    const std::unique_ptr<ServiceFurnace> port = openFurnace(command.port, setup);
    return ServiceRun(command, *port, out, err).run(officeValue);
}

} // namespace krn::tool
