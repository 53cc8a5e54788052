/*
 * Handles device arrivals and removals for the HID link. A furnace-vendor arrival, while no link
 * is open and no search runs, is matched by identity against a fresh HID enumeration and opened.
 * With a paired serial number a timed wait follows, and onTimeout keeps or closes the link. A
 * removal matching the open HID device's identity closes the link silently and marks no furnace.
 */
#include "link/supervision/HidHotplug.h"

#include "core/texts/SupervisionTexts.h"

#include <algorithm>

namespace krn {

namespace {

constexpr std::string_view kFurnaceManufacturer = "KESTOR";

} // namespace

HidHotplug::HidHotplug(FurnaceLink& link, PortOpener& opener, LinkSession& session,
                       HidDeviceAccess& hid, PortDialog& dialog, const FurnaceSearch& search,
                       Timer& wait, MessageLog& log, const MessageCatalogue& catalogue)
    : m_link(link)
    , m_opener(opener)
    , m_session(session)
    , m_hid(hid)
    , m_dialog(dialog)
    , m_search(search)
    , m_wait(wait)
    , m_log(log)
    , m_catalogue(catalogue) {}

void HidHotplug::deviceArrived(const DeviceDescription& device) {
    if (m_link.isOpen() || m_search.running() || !isFurnaceVendorHid(device))
        return;
    const std::optional<HidCandidate> candidate = findCandidate(device);
    // A device that would not give its strings is not the furnace.
    if (!candidate || !candidate->manufacturer || !candidate->product ||
        *candidate->manufacturer != kFurnaceManufacturer)
        return;
    // Unpaired, the dialog is aborted before opening, because the arrival is kept without a check.
    // Paired, the dialog stays until onTimeout confirms the number.
    const bool paired = m_search.pairedSerialNumber() != 0;
    if (!paired && m_dialog.isShowing())
        m_dialog.closeWithAbort();
    if (!m_opener.openHidDevice(candidate->path))
        return;
    namespace tx = texts::supervision;
    m_log.add(m_catalogue.str(tx::kArrivedProductOpen) + *candidate->product +
              m_catalogue.str(tx::kArrivedSerial) + m_session.hidIdentity);
    if (!paired)
        return;
    // The opening asked the furnace who it is; it is kept only if it answers with the number.
    m_checking = true;
    m_wait.start(FurnaceSearch::kProbeWait);
}

// A description carries no manufacturer or product strings, so the enumerated candidate with the
// same identity supplies them. No match gives nothing, and the arrival is ignored.
std::optional<HidCandidate> HidHotplug::findCandidate(const DeviceDescription& device) {
    const std::vector<HidCandidate> candidates = m_hid.candidates();
    const auto found =
        std::find_if(candidates.begin(), candidates.end(), [&](const HidCandidate& candidate) {
            return deviceIdentity(candidate.path) == device.identity;
        });
    if (found == candidates.end())
        return std::nullopt;
    return *found;
}

void HidHotplug::onTimeout() {
    m_wait.stop();
    if (!m_checking)
        return;
    m_checking = false;
    // A link closed during the wait, or now a serial one, is left alone.
    if (!m_link.isOpen() || m_link.kind() != LinkKind::Hid)
        return;
    const FurnaceStatus& status = m_link.status();
    if (status.identified && status.serialNumber == m_search.pairedSerialNumber()) {
        if (m_dialog.isShowing())
            m_dialog.closeWithAbort();
        return;
    }
    m_opener.closeLink(LinkCloser::Line::Logged);
}

void HidHotplug::deviceRemoved(const DeviceDescription& device) {
    if (!m_link.isOpen() || m_link.kind() != LinkKind::Hid ||
        !removesOpenDevice(device, m_session.hidIdentity))
        return;
    // Stopping the timer and clearing the flag keeps a pending pairing check from acting after the
    // close.
    m_wait.stop();
    m_checking = false;
    m_opener.closeLink(LinkCloser::Line::Silent);
    m_link.markNoFurnace();
}

} // namespace krn
