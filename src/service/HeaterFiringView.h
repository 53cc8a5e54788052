#pragma once

#include "core/MessageCatalogue.h"

#include <cstdint>
#include <string>

namespace krn {

// What the heater-firing dialog shows of the furnace's progress.
struct HeaterFiringView {
    std::string label;    // "Участок 5"
    std::string stepName; // "Нагрев до 1000°C @ 50°C/мин", or "!WRONG!" past step 11
    std::string note;     // "T=987°C t=2:05:09"
};

// `seconds` is the furnace's zone-time counter: the time since the firing began.
HeaterFiringView heaterFiringView(std::uint8_t step, std::uint16_t temperature,
                                  std::uint16_t seconds, const MessageCatalogue& catalogue);

} // namespace krn
