#pragma once

#include "platform/HidDevice.h"

#include <cstdint>
#include <span>

namespace krn {

// The lengths of the furnace's reports (output ID 1, input ID 2) as a HID report descriptor
// declares them: the data bits of each report rounded up to bytes, plus the ID byte. A report
// the descriptor does not declare has length 0. Malformed descriptors end the parse where they
// break; what was read up to there counts.
HidReportLengths furnaceReportLengths(std::span<const std::uint8_t> descriptor);

} // namespace krn
