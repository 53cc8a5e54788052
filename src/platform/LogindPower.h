#pragma once

#include "core/SystemPower.h"

#include <memory>

namespace krn {

// The computer's power switch of the platform: logind's PowerOff over the system bus on Linux,
// which asks polkit whether this user may switch the machine off; the system's shutdown command
// on Windows. Where the platform has none here, every request is refused with the reason.
std::unique_ptr<SystemPower> makeSystemPower();

} // namespace krn
