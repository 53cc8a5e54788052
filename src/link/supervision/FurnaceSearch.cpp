/*
 * Runs the furnace search as a timer-driven state machine. SearchFurnacePort closes any link, then
 * walks the HID candidates and then the serial ports, opening each in turn. Where an answer must
 * be awaited, waitForAnswer sets a probe stage and starts the timer. onTimeout then resumes in
 * endHidProbe or endComProbe, which either keeps the device or closes it and tries the next. Both
 * success and exhaustion end in finish, which stops the timer, returns to Idle and tells the
 * listener.
 */
#include "link/supervision/FurnaceSearch.h"

#include "core/texts/SupervisionTexts.h"
#include "link/supervision/DeviceDescription.h"

namespace krn {

namespace {

constexpr std::string_view kFurnaceManufacturer = "KESTOR";
constexpr std::string_view kFurnaceProduct = "KRN";

} // namespace

// All three must hold; a missing manufacturer or product string fails before any comparison.
bool isFurnaceCandidate(const HidCandidate& candidate) {
    return candidate.vendorId == kFurnaceVendorId && candidate.manufacturer &&
           *candidate.manufacturer == kFurnaceManufacturer && candidate.product &&
           *candidate.product == kFurnaceProduct;
}

FurnaceSearch::FurnaceSearch(FurnaceLink& link, PortOpener& opener, LinkSession& session,
                             HidDeviceAccess& hid, SerialPortAccess& serial, PortDialog& dialog,
                             Timer& wait, MessageLog& log, const MessageCatalogue& catalogue)
    : m_link(link)
    , m_opener(opener)
    , m_session(session)
    , m_hid(hid)
    , m_serial(serial)
    , m_dialog(dialog)
    , m_wait(wait)
    , m_log(log)
    , m_catalogue(catalogue) {}

void FurnaceSearch::SearchFurnacePort() {
    if (running())
        return;
    m_stage = Stage::Running;
    // A reply already outstanding on the old link counts as missing, so a search that finds
    // nothing still reports it.
    m_replyMissing = m_link.awaitingReply();
    m_opener.closeLink(LinkCloser::Line::Silent);
    m_link.phases().enterPhase(LinkPhase::Searching, "a search began");
    SearchHID();
}

void FurnaceSearch::cancel() {
    if (running())
        finish({});
}

void FurnaceSearch::onTimeout() {
    m_wait.stop();
    if (m_stage == Stage::HidProbe)
        endHidProbe();
    else if (m_stage == Stage::ComProbe)
        endComProbe();
}

void FurnaceSearch::SearchHID() {
    m_candidates = m_hid.candidates();
    m_nextCandidate = 0;
    tryNextHid();
}

void FurnaceSearch::tryNextHid() {
    // Between probes the stage is Running, so a timeout arriving now does nothing in onTimeout.
    m_stage = Stage::Running;
    while (m_nextCandidate < m_candidates.size()) {
        const HidCandidate& candidate = m_candidates[m_nextCandidate++];
        if (!isFurnaceCandidate(candidate) || !m_opener.openHidDevice(candidate.path))
            continue;
        // Unpaired, the first furnace candidate that opens is kept at once, with no wait for an
        // answer.
        if (m_paired == 0) {
            hidFound();
            return;
        }
        // Paired: the furnace must say who it is (the opening asked it) before it is kept.
        waitForAnswer(Stage::HidProbe);
        return;
    }
    searchComPorts();
}

void FurnaceSearch::endHidProbe() {
    // The device is kept only if the link is still open and the furnace identified itself with the
    // paired serial number during the wait.
    if (m_link.isOpen() && m_link.status().identified && m_link.status().serialNumber == m_paired) {
        hidFound();
        return;
    }
    m_opener.closeLink(LinkCloser::Line::Logged);
    tryNextHid();
}

void FurnaceSearch::hidFound() {
    m_link.raise(Request::Identify);
    found();
}

void FurnaceSearch::searchComPorts() {
    m_log.add(" " + m_catalogue.str(texts::supervision::kSearchingDevice));
    m_ports = m_serial.ports();
    // The session's port list is refilled with the same ports this search tries.
    m_session.portList = m_ports;
    m_nextPort = 0;
    tryNextPort();
}

void FurnaceSearch::tryNextPort() {
    m_stage = Stage::Running;
    // A port that cannot be opened is passed over without a wait: no command went out on it.
    while (m_nextPort < m_ports.size()) {
        if (m_opener.openComPort(m_ports[m_nextPort++])) {
            waitForAnswer(Stage::ComProbe);
            return;
        }
    }
    m_log.add(m_catalogue.str(texts::supervision::kFurnaceNotFound));
    finish({false, m_replyMissing});
}

void FurnaceSearch::endComProbe() {
    // Answered means the probe's command got its reply and the furnace identified itself. An
    // unpaired search takes any such furnace.
    const bool answered = m_link.isOpen() && !m_link.awaitingReply() && m_link.status().identified;
    if (answered && (m_paired == 0 || m_link.status().serialNumber == m_paired)) {
        found();
        return;
    }
    // Unanswered, or another furnace than the paired one: both count as a reply still missing.
    m_replyMissing = true;
    m_opener.closeLink(LinkCloser::Line::Logged);
    tryNextPort();
}

void FurnaceSearch::waitForAnswer(Stage stage) {
    m_stage = stage;
    m_wait.start(kProbeWait);
}

void FurnaceSearch::found() {
    // Clearing the warned flag lets a later lost link log its notice again in searchFinished.
    m_session.lostLinkWarned = false;
    // Aborting an open port dialog makes ManualSelectPort return Abort, the result that means the
    // search found the furnace.
    if (m_dialog.isShowing())
        m_dialog.closeWithAbort();
    finish({true, false});
}

void FurnaceSearch::finish(const SearchOutcome& outcome) {
    m_wait.stop();
    m_stage = Stage::Idle;
    // Only the Searching phase is ended here; any other phase the link is in is kept.
    if (m_link.phase() == LinkPhase::Searching)
        m_link.phases().enterPhase(LinkPhase::Closed, "no port to try");
    if (m_listener)
        m_listener->searchFinished(outcome);
}

} // namespace krn
