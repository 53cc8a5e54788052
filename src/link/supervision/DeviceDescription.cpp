/*
 * Turns device paths into descriptions. The path is lower-cased, and its identity is cut from
 * between '#' separators. The bus and the vendor are read from the first known marker that is
 * followed by four hex digits. The two predicates then compare these descriptions with the
 * furnace's vendor and, for removals, with the identity of the open device.
 */
#include "link/supervision/DeviceDescription.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace krn {

namespace {

// Device paths are ASCII; only Latin letters fold.
std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

struct BusMarker {
    std::string_view marker;
    DeviceBus bus;
};

constexpr std::array<BusMarker, 2> kBusMarkers{{
    {"hid#vid_", DeviceBus::Hid},
    {"usb#vid_", DeviceBus::Usb},
}};

constexpr std::size_t kVendorDigits = 4;

} // namespace

std::string deviceIdentity(std::string_view path) {
    const std::string lower = lowerAscii(path);
    const std::size_t first = lower.find('#');
    const std::size_t second = first == std::string::npos ? first : lower.find('#', first + 1);
    // Example: in "\\?\hid#vid_0483&pid_5750#7&2a3b&0&0000#{guid}" the part between the second and
    // third '#' is "7&2a3b&0&0000". A path with fewer than two '#' is its own identity.
    if (second == std::string::npos)
        return lower;
    const std::size_t third = lower.find('#', second + 1);
    // With no third '#', npos as the length takes the rest of the string.
    return lower.substr(second + 1, third == std::string::npos ? third : third - second - 1);
}

DeviceDescription describeInterfacePath(std::string_view path) {
    DeviceDescription device;
    device.path = std::string(path);
    device.identity = deviceIdentity(path);
    const std::string lower = lowerAscii(path);
    for (const BusMarker& entry : kBusMarkers) {
        const std::size_t at = lower.find(entry.marker);
        if (at == std::string::npos)
            continue;
        const std::size_t digits = at + entry.marker.size();
        if (lower.size() < digits + kVendorDigits)
            continue;
        const char* begin = lower.data() + digits;
        std::uint16_t vendor = 0;
        const auto [end, error] = std::from_chars(begin, begin + kVendorDigits, vendor, 16);
        // from_chars must use exactly four hex digits. A path too short, or a non-hex digit, skips
        // this marker and tries the next. When no marker matches, the description keeps bus Other
        // and vendor 0.
        if (error != std::errc{} || end != begin + kVendorDigits)
            continue;
        device.bus = entry.bus;
        device.vendorId = vendor;
        return device;
    }
    return device;
}

bool isFurnaceVendorHid(const DeviceDescription& device) {
    return device.bus == DeviceBus::Hid && device.vendorId == kFurnaceVendorId;
}

// An empty openIdentity matches nothing, even a device whose own identity is empty.
bool removesOpenDevice(const DeviceDescription& device, std::string_view openIdentity) {
    const bool furnaceBus = device.bus == DeviceBus::Hid || device.bus == DeviceBus::Usb;
    return furnaceBus && device.vendorId == kFurnaceVendorId && !openIdentity.empty() &&
           device.identity == openIdentity;
}

} // namespace krn
