#pragma once

#include "link/wire/FurnaceStatus.h"
#include "link/wire/LinkFrame.h"

#include <cstdint>

namespace krn {

// Fills length and payload of every command but the programming transfers: nothing for the
// reads and starts, the argument for the switches, the values to write from `status`.
void fillCommandPayload(LinkFrame& frame, std::uint8_t argument, const FurnaceStatus& status);

} // namespace krn
