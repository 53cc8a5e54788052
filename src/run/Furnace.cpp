/*
 * Builds every part of one furnace and wires them to the shared link, session, run state and
 * service operation. It then registers itself as the link's observer and gives the poll cycle its
 * watchers. Through the link's callbacks it rearms the poll timer after each command and notes
 * when a start has reached the furnace. It also keeps the zone and mode of replies that belong to
 * an earlier run or to a lost link from reaching the run. Requests raised here are passed on to
 * the link's driver through the notifier.
 */
#include "run/Furnace.h"

namespace krn {

// Each member passed to another was declared earlier in the class and is therefore already built;
// the header's member order must keep this.
Furnace::Furnace(const FurnaceParts& parts, const FurnaceIo& io)
    : m_io(io)
    , m_console(parts.console)
    , m_link(io.sink, parts.clock, parts.catalogue, parts.dialogs)
    , m_opener(m_link, m_session, io.serial, io.hid, io.closer)
    , m_search(m_link, m_opener, m_session, io.hid, io.serial, parts.portDialog, io.searchTimer,
               parts.log, parts.catalogue)
    , m_manualSelection(parts.portDialog, m_opener, m_search, m_session, parts.log, parts.catalogue)
    , m_poll({m_link, m_session, m_opener, m_search, m_manualSelection, parts.portDialog,
              io.pollTimer, parts.power, m_handOver, parts.log, parts.catalogue})
    , m_runControl(m_link, m_run, m_operation, parts.log, parts.catalogue)
    , m_cycle({m_link, m_run, m_runControl, parts.log, parts.catalogue,
               [&console = parts.console]() -> const ProgParam& { return console.currentLayer(); },
               *this})
    , m_starter({m_link, m_run, m_runControl, m_operation, parts.dialogs, parts.log,
                 parts.catalogue, parts.console, *this})
    , m_reactions({m_link, m_run, m_runControl, m_cycle, m_operation, parts.dialogs, parts.sound,
                   parts.log, parts.catalogue, parts.windows, parts.report, parts.nightSound, this})
    , m_flaskNotice(m_link, m_run, parts.dialogs, parts.log, parts.catalogue, *this)
    , m_hotplug(m_link, m_opener, m_session, io.hid, parts.portDialog, m_search, io.hotplugTimer,
                parts.log, parts.catalogue)
    , m_manual(m_link, m_run, m_operation, *this)
    , m_idleClose(m_link, m_run, m_manual)
    , m_endSound({m_link, m_run, parts.sound, parts.log, parts.catalogue,
                  [&console = parts.console] {
                      // The console is asked each time the sound starts, so a choice changed
                      // during the run still counts.
                      return console.endSound();
                  }})
    , m_alarms({m_link, m_run, m_runControl, parts.dialogs, parts.log, parts.catalogue, this})
    , m_programming(
          m_link, parts.library,
          [&console = parts.console]() -> const ProgParam& { return console.currentLayer(); },
          parts.catalogue, parts.log, parts.dialogs)
    , m_procedures({.link = m_link,
                    .operation = m_operation,
                    .programming = m_programming,
                    .clock = parts.clock,
                    .catalogue = parts.catalogue,
                    .log = parts.log,
                    .dialogs = parts.dialogs,
                    .sound = parts.sound,
                    .chime = parts.nightSound,
                    .programRuns = [this] { return krn::programRuns(m_run); },
                    .notifier = this,
                    .logbookFile = parts.calibrationLogbook}) {
    // The registrations come after all members exist, so no callback reaches a part that is only
    // half built.
    m_link.setObserver(this);
    m_handOver.setProcedures(&m_procedures);
    m_poll.setModeWatcher(&m_reactions);
    m_poll.setTransferWatch(&m_programming);
    m_poll.setRequestNotifier(this);
    m_operation.attach(ServiceOp::Program, m_flaskNotice);
}

// The registrations are undone before the members are destroyed, so nothing calls back into a
// furnace that is going away.
Furnace::~Furnace() {
    m_handOver.setProcedures(nullptr);
    m_operation.detach(ServiceOp::Program);
    m_link.setObserver(nullptr);
}

void Furnace::startUp(std::uint32_t pairedSerialNumber) {
    setPairedSerialNumber(pairedSerialNumber);
    m_poll.searchAtStartUp();
}

void Furnace::Timer1secTimer() {
    // The idle close counts only while no service operation runs.
    m_idleClose.tick(m_operation.is(ServiceOp::None));
    m_cycle.Timer1secTimer();
    m_endSound.tick();
    // The vacuum alarms are checked only while a program runs.
    if (krn::programRuns(m_run))
        m_alarms.check();
}

void Furnace::raise(Request request) {
    m_link.raise(request);
    // The driver is told after the link has the request, so the next send can pick it up.
    requestRaised();
}

void Furnace::raise(Request request, std::uint8_t argument) {
    m_link.raise(request, argument);
    requestRaised();
}

void Furnace::commandSent(std::uint8_t command) {
    // Each command rearms the timer, so the next poll tick comes one interval after the last
    // command.
    m_io.pollTimer.start(PollCycle::kInterval);
    // Only once a start command has been sent does the furnace have the new run; until then,
    // replies are made to read as before the start.
    if (command == code(Command::SendFiringProgramAndStart) ||
        command == code(Command::SendPressingProgramAndStart))
        m_run.startAwaited = false;
    if (command == code(Command::ReadStatus))
        m_zoneBeforeReply = m_link.status().zone;
}

// The views refresh on their own display tick; the run keeps only the replies that are its own.
void Furnace::replyHandled(const HandledReply& reply) {
    keepRunReplies(reply.command);
    m_procedures.replyHandled(reply);
}

void Furnace::keepRunReplies(std::uint8_t command) {
    FurnaceStatus& status = m_link.status();
    const bool statusReply = command == code(Command::ReadStatus);
    const bool modeReply = command == code(Command::ReadMode);
    if (m_run.startAwaited) {
        // Read back as before the start until the furnace has it.
        if (statusReply)
            status.zone = 0;
        // Together with zone 0, Support mode makes the run read as not yet started.
        if (modeReply)
            status.mode = FurnaceMode::Support;
        return;
    }
    // Only replies after a lost link, during a running program, are corrected.
    if (!m_run.linkLost || !krn::programRuns(m_run))
        return;
    // A status reply before the mode is known again would take the zone of a furnace that may
    // have ended the program meanwhile.
    if (statusReply)
        status.zone = m_zoneBeforeReply;
    // The mode reply is what tells the cycle that the furnace's state is known again.
    if (modeReply)
        m_cycle.linkRestored();
}

// The link shows a modal box: no tick may count the command it holds as unanswered meanwhile.
void Furnace::pollingHeld(bool held) {
    // While held, no tick fires; releasing gives a full interval before the next tick.
    if (held)
        m_io.pollTimer.stop();
    else
        m_io.pollTimer.start(PollCycle::kInterval);
}

void Furnace::requestRaised() {
    // Without a driver set, raised requests wait in the link until it polls.
    if (m_notifier)
        m_notifier->requestRaised();
}

} // namespace krn
