#pragma once

#include "link/supervision/DeviceDescription.h"

#include <map>
#include <optional>
#include <string>

namespace krn {

// A udev event as the kernel's device manager reports it, reduced to what the console reads.
struct UdevEvent {
    std::string action;    // "add", "remove", "change", "bind", ...
    std::string subsystem; // "hidraw", "tty", ...
    std::string devnode;   // "/dev/hidraw3"; empty for devices without a node
    std::string devpath;   // "/devices/pci0000:00/.../0003:0483:5750.0007/hidraw/hidraw3"
    std::map<std::string, std::string> properties; // ID_VENDOR_ID, ID_BUS, HID_ID, ...
};

enum class DeviceChange : std::uint8_t { Arrived, Removed };

struct DeviceEvent {
    DeviceChange change;
    DeviceDescription device;
};

// What a udev event means to the link: a plugged or pulled HID node (vendor from the HID
// device it belongs to) or USB serial line (vendor from the USB device). The identity is the
// node's path, as the HID layer names the device it opens, so an arrival finds its device
// among the enumerated ones and a removal matches the open link. Other actions, and devices
// without a node, mean nothing.
std::optional<DeviceEvent> describeUdevEvent(const UdevEvent& event);

} // namespace krn
