#include "run/Furnace.h"

namespace krn {

Furnace::Furnace(const FurnaceParts& parts, const FurnaceIo& io)
    : m_io(io)
    , m_link(io.sink, parts.clock, parts.catalogue, parts.dialogs)
    , m_opener(m_link, m_session, io.serial, io.hid, io.closer)
    , m_search(m_link, m_opener, m_session, io.hid, io.serial, parts.portDialog, io.searchTimer,
               parts.log, parts.catalogue)
    , m_manualSelection(parts.portDialog, m_opener, m_search, m_session, parts.log, parts.catalogue)
    , m_poll({m_link, m_session, m_opener, m_search, m_manualSelection, parts.portDialog,
              io.pollTimer, parts.power, m_handOver, parts.log, parts.catalogue})
    , m_runControl(m_link, m_run, m_operation, parts.log, parts.catalogue)
    , m_reactions({m_link, m_run, m_runControl, m_operation, parts.dialogs, parts.sound, parts.log,
                   parts.catalogue, parts.windows, parts.report, parts.nightSound, this})
    , m_flaskNotice(m_link, m_run, parts.dialogs, parts.log, parts.catalogue, *this)
    , m_hotplug(m_link, m_opener, m_session, io.hid, parts.portDialog, m_search, io.hotplugTimer,
                parts.log, parts.catalogue)
    , m_manual(m_link, m_run, m_operation, *this)
    , m_programming(m_link, parts.library, parts.currentLayer, parts.catalogue, parts.log,
                    parts.dialogs) {
    m_link.setObserver(this);
    m_poll.setModeWatcher(&m_reactions);
    m_poll.setTransferWatch(&m_programming);
    m_poll.setRequestNotifier(this);
    m_operation.attach(ServiceOp::Program, m_flaskNotice);
}

Furnace::~Furnace() {
    m_operation.detach(ServiceOp::Program);
    m_link.setObserver(nullptr);
}

void Furnace::startUp(std::uint32_t pairedSerialNumber) {
    setPairedSerialNumber(pairedSerialNumber);
    m_poll.searchAtStartUp();
}

void Furnace::raise(Request request) {
    m_link.raise(request);
    requestRaised();
}

void Furnace::raise(Request request, std::uint8_t argument) {
    m_link.raise(request, argument);
    requestRaised();
}

void Furnace::commandSent(std::uint8_t) {
    m_io.pollTimer.start(PollCycle::kInterval);
}

// The views refresh on their own display tick; a reply needs nothing more here.
void Furnace::replyHandled(const HandledReply&) {}

// The link shows a modal box: no tick may count the command it holds as unanswered meanwhile.
void Furnace::pollingHeld(bool held) {
    if (held)
        m_io.pollTimer.stop();
    else
        m_io.pollTimer.start(PollCycle::kInterval);
}

void Furnace::requestRaised() {
    if (m_notifier)
        m_notifier->requestRaised();
}

} // namespace krn
