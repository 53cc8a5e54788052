#pragma once

#include "core/TextPair.h"

// Why the console keeps the computer and its screen awake, as the desktop shows it beside the
// console's name.
namespace krn::texts::power {

inline constexpr TextPair kEepAwakeReason{"Связь с печью КРН", "KRN furnace link"};

} // namespace krn::texts::power
