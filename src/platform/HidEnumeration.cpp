#include "platform/HidEnumeration.h"

#include <QString>
#include <algorithm>
#include <hidapi.h>
#include <iterator>

namespace krn {

namespace {

std::string utf8(const wchar_t* text) {
    return text ? QString::fromWCharArray(text).toStdString() : std::string();
}

} // namespace

std::vector<HidDeviceInfo> enumerateHidDevices(std::uint16_t vendorId) {
    std::vector<HidDeviceInfo> devices;
    hid_device_info* const list = hid_enumerate(vendorId, 0);
    for (const hid_device_info* info = list; info; info = info->next)
        devices.push_back({info->path ? info->path : "", info->vendor_id, info->product_id,
                           utf8(info->manufacturer_string), utf8(info->product_string),
                           utf8(info->serial_number)});
    hid_free_enumeration(list);
    return devices;
}

std::vector<HidDeviceInfo> furnaceCandidates(const std::vector<HidDeviceInfo>& devices) {
    std::vector<HidDeviceInfo> furnaces;
    std::copy_if(devices.begin(), devices.end(), std::back_inserter(furnaces),
                 [](const HidDeviceInfo& device) {
                     return device.vendorId == furnaceVendorId &&
                            device.manufacturer == furnaceManufacturer &&
                            device.product == furnaceProduct;
                 });
    return furnaces;
}

std::vector<HidDeviceInfo> enumerateFurnaces() {
    return furnaceCandidates(enumerateHidDevices(furnaceVendorId));
}

} // namespace krn
