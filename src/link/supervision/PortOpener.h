#pragma once

#include "link/supervision/HidDeviceAccess.h"
#include "link/supervision/LinkCloser.h"
#include "link/supervision/LinkSession.h"
#include "link/supervision/SerialPortAccess.h"
#include "link/wire/FurnaceLink.h"

#include <string>

namespace krn {

// The one place the search, the port dialog, device arrival and the poll cycle open or close the
// furnace link through; it keeps the session's side of the link (HID identity, the port list's
// visibility) and forgets the identity of the furnace behind the previous link.
class PortOpener {
public:
    PortOpener(FurnaceLink& link, LinkSession& session, SerialPortAccess& serial,
               HidDeviceAccess& hid, LinkCloser& closer);

    // Opens a COM port by name (the port list's choice, a search's probe); an open HID link is
    // closed silently first.
    bool openComPort(const std::string& name);
    // Opens a HID device by its path.
    bool openHidDevice(const std::string& path);
    // Closes the open link, if any.
    void closeLink(LinkCloser::Line line);

private:
    void forgetIdentity();

    FurnaceLink& m_link;
    LinkSession& m_session;
    SerialPortAccess& m_serial;
    HidDeviceAccess& m_hid;
    LinkCloser& m_closer;
};

} // namespace krn
