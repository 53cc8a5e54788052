#pragma once

#include "core/TextPair.h"
#include "link/wire/FurnaceLink.h"

#include <string>

namespace krn {

// The text the first status panel shows now (model and firmware, "No furnace" or nothing);
// the supervision's log lines quote it.
std::string currentStatusText(const FurnaceLink& link, Language language);

} // namespace krn
