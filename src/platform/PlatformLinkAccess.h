#pragma once

#include "link/supervision/HidDeviceAccess.h"
#include "link/supervision/LinkCloser.h"
#include "link/supervision/SerialPortAccess.h"
#include "platform/LinkDriver.h"

#include <string>
#include <vector>

namespace krn {

// What the search, the port dialog and the poll cycle need of the platform to find and keep the
// furnace link: the serial ports and HID devices present, and opening and closing the link,
// all through one link driver.
class PlatformLinkAccess final : public SerialPortAccess,
                                 public HidDeviceAccess,
                                 public LinkCloser {
public:
    explicit PlatformLinkAccess(LinkDriver& driver)
        : m_driver(driver) {}

    // Ports probed after the system's own: the one named on the command line, the simulator's.
    void setExtraPorts(std::vector<std::string> ports) { m_extraPorts = std::move(ports); }

    std::vector<std::string> ports() override;
    bool openPort(const std::string& name) override;

    std::vector<HidCandidate> candidates() override;
    bool openDevice(const std::string& path) override;

    void closeLink(Line line) override;

private:
    LinkDriver& m_driver;
    std::vector<std::string> m_extraPorts;
};

// The system's serial ports by name followed by `extra`, each name once.
std::vector<std::string> portsWith(std::vector<std::string> system,
                                   const std::vector<std::string>& extra);

} // namespace krn
