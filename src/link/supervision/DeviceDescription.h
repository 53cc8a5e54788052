#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace krn {

// The bus a device-change event is about.
enum class DeviceBus : std::uint8_t { Hid, Usb, Other };

// A plugged or pulled device as the arrival and removal rules see it, whatever the platform
// reported it from: a Windows device-interface path or a udev device.
struct DeviceDescription {
    DeviceBus bus = DeviceBus::Other;
    std::uint16_t vendorId = 0;
    // The path the HID layer opens the device by (a Windows interface path, a hidraw node).
    std::string path;
    // What ties an arrival, an open link and a removal to the same device; see deviceIdentity().
    std::string identity;
};

// The furnace's USB vendor.
inline constexpr std::uint16_t kFurnaceVendorId = 0x0483;

// The identity of a device path, lower-cased: for a Windows interface path
// ("\\?\hid#vid_0483&pid_5750#7&2a3b&0&0000#{guid}") its third '#'-separated part, which names
// the device instance; for any other path (a hidraw node) the whole path.
std::string deviceIdentity(std::string_view path);

// The description of a Windows device-interface path: "hid#vid_xxxx" makes a HID device of
// vendor xxxx, "usb#vid_xxxx" a USB device; anything else is of no interest.
DeviceDescription describeInterfacePath(std::string_view path);

// An arrival the console looks at: a HID device of the furnace's vendor.
bool isFurnaceVendorHid(const DeviceDescription& device);
// A removal that ends the open HID link: the furnace's vendor, on the HID or USB bus, and the
// identity of the open device.
bool removesOpenDevice(const DeviceDescription& device, std::string_view openIdentity);

} // namespace krn
