#pragma once

#include "core/MessageCatalogue.h"
#include "service/ControllerParams.h"

#include <cstdint>
#include <string>

namespace krn {

// The start button of the vacuum and drive calibrations: "Пуск [F9]", while running "Стоп [F9]".
std::string calibrationButtonText(bool running, const MessageCatalogue& catalogue);
// The correction run's button: "Нагрев [F9]", while running "Стоп [F9]".
std::string heatButtonText(bool running, const MessageCatalogue& catalogue);
// The overheat adjustment's button: "Пуск", while running "Стоп".
std::string overheatButtonText(bool running, const MessageCatalogue& catalogue);

// A procedure's progress: the step out of the one that completes it and the time since the
// start, "3/5 1:07".
std::string progressText(std::uint8_t step, std::uint8_t completingStep,
                         std::uint32_t elapsedSeconds);

// The drive page's two lines from the calibrated block: "Открывание: 10сек, 1530".
std::string openingTimeText(const ControllerParams& params, const MessageCatalogue& catalogue);
std::string closingTimeText(const ControllerParams& params, const MessageCatalogue& catalogue);

// The correction page's countdown of the hold, "t=9:59"; empty outside the hold.
std::string holdTimeText(bool holding, std::uint16_t secondsLeft);

} // namespace krn
