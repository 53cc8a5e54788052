#pragma once

#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "core/Timer.h"
#include "link/supervision/DeviceWatcher.h"
#include "link/supervision/FurnaceSearch.h"
#include "link/supervision/HidDeviceAccess.h"
#include "link/supervision/LinkSession.h"
#include "link/supervision/PortDialog.h"
#include "link/supervision/PortOpener.h"
#include "link/wire/FurnaceLink.h"

#include <optional>

namespace krn {

// What plugging and pulling USB devices does to the link. A furnace plugged in while no link is
// open (and no search runs) is opened over HID at once; pulling out the open HID furnace closes
// the link and shows "No furnace", and the poll cycle then searches again. Any other device is
// left alone. With a paired serial number an arrived furnace is kept only if it reports that
// number within half a second, as a searched one is.
class HidHotplug final : public DeviceListener {
public:
    HidHotplug(FurnaceLink& link, PortOpener& opener, LinkSession& session, HidDeviceAccess& hid,
               PortDialog& dialog, const FurnaceSearch& search, Timer& wait, MessageLog& log,
               const MessageCatalogue& catalogue);

    void deviceArrived(const DeviceDescription& device) override;
    void deviceRemoved(const DeviceDescription& device) override;
    // The wait for an arrived furnace's serial number ended.
    void onTimeout();
    bool checkingPairing() const { return m_checking; }

private:
    std::optional<HidCandidate> findCandidate(const DeviceDescription& device);

    FurnaceLink& m_link;
    PortOpener& m_opener;
    LinkSession& m_session;
    HidDeviceAccess& m_hid;
    PortDialog& m_dialog;
    const FurnaceSearch& m_search;
    Timer& m_wait;
    MessageLog& m_log;
    const MessageCatalogue& m_catalogue;
    bool m_checking = false;
};

} // namespace krn
