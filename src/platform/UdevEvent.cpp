#include "platform/UdevEvent.h"

#include <charconv>
#include <string_view>

namespace krn {

namespace {

std::optional<std::uint16_t> hexNumber(std::string_view text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

// A HID device's kernel name, "BBBB:VVVV:PPPP.NNNN" (bus, vendor, product, instance).
std::optional<std::uint16_t> vendorOfHidName(std::string_view name) {
    constexpr std::size_t kNameLength = 19;
    if (name.size() != kNameLength || name[4] != ':' || name[9] != ':' || name[14] != '.')
        return std::nullopt;
    return hexNumber(name.substr(5, 4));
}

// The HID device a hidraw node hangs under is named in its device path; the path is still
// known when the device is already gone, which its parent's properties are not.
std::optional<std::uint16_t> hidVendorFromDevpath(std::string_view devpath) {
    std::size_t start = 0;
    while (start < devpath.size()) {
        const std::size_t slash = devpath.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? devpath.size() : slash;
        if (const auto vendor = vendorOfHidName(devpath.substr(start, end - start)))
            return vendor;
        start = end + 1;
    }
    return std::nullopt;
}

// HID_ID, when udev gives it: "0003:00000483:00005750".
std::optional<std::uint16_t> hidVendorFromProperty(const std::string& hidId) {
    const std::size_t first = hidId.find(':');
    const std::size_t second = first == std::string::npos ? first : hidId.find(':', first + 1);
    if (second == std::string::npos)
        return std::nullopt;
    return hexNumber(std::string_view(hidId).substr(first + 1, second - first - 1));
}

std::string property(const UdevEvent& event, const std::string& name) {
    const auto found = event.properties.find(name);
    return found == event.properties.end() ? std::string() : found->second;
}

void describeHidraw(const UdevEvent& event, DeviceDescription& device) {
    std::optional<std::uint16_t> vendor = hidVendorFromDevpath(event.devpath);
    if (!vendor)
        vendor = hidVendorFromProperty(property(event, "HID_ID"));
    device.bus = DeviceBus::Hid;
    device.vendorId = vendor.value_or(0);
}

// Only a serial line of a USB device has a vendor; a built-in port is of no interest.
void describeTty(const UdevEvent& event, DeviceDescription& device) {
    if (property(event, "ID_BUS") != "usb")
        return;
    const std::optional<std::uint16_t> vendor = hexNumber(property(event, "ID_VENDOR_ID"));
    if (!vendor)
        return;
    device.bus = DeviceBus::Usb;
    device.vendorId = *vendor;
}

std::optional<DeviceChange> changeOf(std::string_view action) {
    if (action == "add")
        return DeviceChange::Arrived;
    if (action == "remove")
        return DeviceChange::Removed;
    return std::nullopt;
}

} // namespace

std::optional<DeviceEvent> describeUdevEvent(const UdevEvent& event) {
    const std::optional<DeviceChange> change = changeOf(event.action);
    if (!change || event.devnode.empty())
        return std::nullopt;
    DeviceDescription device;
    device.path = event.devnode;
    device.identity = deviceIdentity(event.devnode);
    if (event.subsystem == "hidraw")
        describeHidraw(event, device);
    else if (event.subsystem == "tty")
        describeTty(event, device);
    return DeviceEvent{*change, device};
}

} // namespace krn
