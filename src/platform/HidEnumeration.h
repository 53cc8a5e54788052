#pragma once

#include "link/supervision/HidDeviceAccess.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct hid_device_info;

namespace krn {

// The search looks at no more HID interfaces than this.
inline constexpr std::size_t kMaxHidCandidates = 128;

// The present HID interfaces of one vendor (0: of every vendor), in the order the system lists
// them, at most 128.
std::vector<HidCandidate> enumerateHidDevices(std::uint16_t vendorId);

// The present HID interfaces that are the furnace (vendor 0x0483, "KESTOR", "KRN").
std::vector<HidCandidate> enumerateFurnaces();

// One entry of hidapi's device list; a string the device would not give stays absent.
HidCandidate candidateFrom(const hid_device_info& info);

} // namespace krn
