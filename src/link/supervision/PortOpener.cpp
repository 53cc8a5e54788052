#include "link/supervision/PortOpener.h"

#include "link/supervision/DeviceDescription.h"

namespace krn {

PortOpener::PortOpener(FurnaceLink& link, LinkSession& session, SerialPortAccess& serial,
                       HidDeviceAccess& hid, LinkCloser& closer)
    : m_link(link)
    , m_session(session)
    , m_serial(serial)
    , m_hid(hid)
    , m_closer(closer) {}

bool PortOpener::openComPort(const std::string& name) {
    // A HID link gives way silently; an open COM port is closed with its line by the opening.
    if (m_link.isOpen() && m_link.kind() == LinkKind::Hid)
        m_closer.closeLink(LinkCloser::Line::Silent);
    forgetIdentity();
    if (!m_serial.openPort(name))
        return false;
    m_session.portListShown = false;
    m_session.hidIdentity.clear();
    return true;
}

bool PortOpener::openHidDevice(const std::string& path) {
    forgetIdentity();
    if (!m_hid.openDevice(path))
        return false;
    m_session.hidIdentity = deviceIdentity(path);
    return true;
}

void PortOpener::closeLink(LinkCloser::Line line) {
    if (m_link.isOpen())
        m_closer.closeLink(line);
}

void PortOpener::forgetIdentity() {
    // The device behind a new link has not said who it is yet; the previous furnace's serial
    // number must not pass the pairing check for it.
    m_link.status().identified = false;
    m_link.status().serialNumber = 0;
}

} // namespace krn
