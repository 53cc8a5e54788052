/*
 * Adapts the link driver to the search's access interfaces. Serial ports come from Qt plus the
 * extra ports, HID devices come from the HID enumeration, and every open and close is passed to
 * the one driver.
 */
#include "platform/PlatformLinkAccess.h"

#include "platform/HidEnumeration.h"

#include <QSerialPortInfo>
#include <algorithm>

namespace krn {

// Keeps the system's order and appends each extra port that is not already listed. For example,
// system {COM1, COM3} with extra {COM3, COM9} gives {COM1, COM3, COM9}, and a repeated extra name
// is added only once.
std::vector<std::string> portsWith(std::vector<std::string> system,
                                   const std::vector<std::string>& extra) {
    for (const std::string& port : extra)
        if (std::find(system.begin(), system.end(), port) == system.end())
            system.push_back(port);
    return system;
}

std::vector<std::string> PlatformLinkAccess::ports() {
    std::vector<std::string> system;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        system.push_back(info.portName().toStdString());
    return portsWith(std::move(system), m_extraPorts);
}

bool PlatformLinkAccess::openPort(const std::string& name) {
    return m_driver.openPort(QString::fromStdString(name));
}

std::vector<HidCandidate> PlatformLinkAccess::candidates() {
    return enumerateHidDevices(0);
}

bool PlatformLinkAccess::openDevice(const std::string& path) {
    return m_driver.openHidDevice(QString::fromStdString(path));
}

void PlatformLinkAccess::closeLink(Line line) {
    // Any Line other than Logged closes the link quietly.
    m_driver.closeLink(line == Line::Logged ? LinkDriver::CloseLog::Logged
                                            : LinkDriver::CloseLog::Quiet);
}

} // namespace krn
