#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace krn {

// A present HID device as enumeration reports it. A string the device would not give is empty
// (std::nullopt); such a device is never taken for the furnace.
struct HidCandidate {
    std::uint16_t vendorId = 0;
    std::optional<std::string> manufacturer;
    std::optional<std::string> product;
    std::optional<std::string> serialNumber;
    std::string path; // what openDevice() takes
};

// The HID side of the furnace link, implemented by the platform (hidapi): the present HID
// devices, and opening one as the link.
class HidDeviceAccess {
public:
    virtual ~HidDeviceAccess() = default;
    // Present devices in the platform's order, at most 128.
    virtual std::vector<HidCandidate> candidates() = 0;
    // Opens the device as the furnace link the way the console opens a link: an open link is
    // closed first, the opening is logged (" USB successfully opened."), the link is told and
    // the furnace's identity and parameter block are requested. True when the link is open.
    virtual bool openDevice(const std::string& path) = 0;
};

} // namespace krn
