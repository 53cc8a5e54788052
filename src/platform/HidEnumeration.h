#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace krn {

// How the furnace's HID interface identifies itself.
inline constexpr std::uint16_t furnaceVendorId = 0x0483;
inline constexpr std::string_view furnaceManufacturer = "KESTOR";
inline constexpr std::string_view furnaceProduct = "KRN";

// One present HID interface, as the system lists it.
struct HidDeviceInfo {
    std::string path;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::string manufacturer;
    std::string product;
    std::string serialNumber;
};

// The present HID interfaces of one vendor, in the order the system lists them.
std::vector<HidDeviceInfo> enumerateHidDevices(std::uint16_t vendorId);

// The furnaces among `devices`: vendor 0x0483, manufacturer exactly "KESTOR", product exactly
// "KRN". The order is kept.
std::vector<HidDeviceInfo> furnaceCandidates(const std::vector<HidDeviceInfo>& devices);

// The furnaces present now.
std::vector<HidDeviceInfo> enumerateFurnaces();

} // namespace krn
