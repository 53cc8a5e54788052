#pragma once

#include "core/MessageCatalogue.h"
#include "service/ControllerParams.h"

#include <cstdint>
#include <string>

namespace krn {

// The drive page's two lines from the calibrated block: "Открывание: 10сек, 1530".
std::string openingTimeText(const ControllerParams& params, const MessageCatalogue& catalogue);
std::string closingTimeText(const ControllerParams& params, const MessageCatalogue& catalogue);

// The correction page's countdown of the hold, "t=9:59"; empty outside the hold.
std::string holdTimeText(bool holding, std::uint16_t secondsLeft);

} // namespace krn
