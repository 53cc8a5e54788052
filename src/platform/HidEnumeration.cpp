/*
 * Lists HID interfaces through hidapi and turns each entry into a HidCandidate.
 * enumerateFurnaces() lists only the furnace vendor's devices and keeps the ones
 * isFurnaceCandidate accepts, in the system's order.
 */
#include "platform/HidEnumeration.h"

#include "link/supervision/DeviceDescription.h"
#include "link/supervision/FurnaceSearch.h"

#include <QString>
#include <algorithm>
#include <hidapi.h>
#include <iterator>
#include <optional>
#include <string>

namespace krn {

namespace {

std::optional<std::string> utf8(const wchar_t* text) {
    // A null string from hidapi becomes an empty optional, not an empty string, so an absent field
    // can be told apart from a blank one.
    if (!text)
        return std::nullopt;
    return QString::fromWCharArray(text).toStdString();
}

} // namespace

HidCandidate candidateFrom(const hid_device_info& info) {
    return {info.vendor_id, utf8(info.manufacturer_string), utf8(info.product_string),
            utf8(info.serial_number), info.path ? info.path : ""};
}

std::vector<HidCandidate> enumerateHidDevices(std::uint16_t vendorId) {
    std::vector<HidCandidate> devices;
    hid_device_info* const list = hid_enumerate(vendorId, 0);
    // The walk stops after kMaxHidCandidates entries; the whole list is still freed below.
    for (const hid_device_info* info = list; info && devices.size() < kMaxHidCandidates;
         info = info->next)
        devices.push_back(candidateFrom(*info));
    hid_free_enumeration(list);
    return devices;
}

std::vector<HidCandidate> enumerateFurnaces() {
    const std::vector<HidCandidate> present = enumerateHidDevices(kFurnaceVendorId);
    std::vector<HidCandidate> furnaces;
    std::copy_if(present.begin(), present.end(), std::back_inserter(furnaces), isFurnaceCandidate);
    return furnaces;
}

} // namespace krn
