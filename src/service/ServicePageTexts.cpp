/*
 * Builds the service pages' button labels, progress line, drive times and hold countdown from
 * catalogue texts and plain numbers; nothing here keeps state.
 */
#include "service/ServicePageTexts.h"

#include "core/texts/ServiceTexts.h"

#include <array>
#include <cstdio>

namespace krn {

namespace tx = texts::service;

namespace {

std::string timeText(const TextPair& what, std::uint8_t seconds, std::uint16_t pulses,
                     const MessageCatalogue& catalogue) {
    // The caption, the seconds, the seconds word and the pulses are joined in that order: 10 and
    // 1530 give caption, "10", seconds word, ", 1530".
    return catalogue.str(what) + std::to_string(seconds) + catalogue.str(tx::kSeconds) + ", " +
           std::to_string(pulses);
}

} // namespace

std::string calibrationButtonText(bool running, const MessageCatalogue& catalogue) {
    return catalogue.str(running ? tx::kStopF9 : tx::kStartF9);
}

std::string heatButtonText(bool running, const MessageCatalogue& catalogue) {
    return catalogue.str(running ? tx::kStopF9 : tx::kHeatF9);
}

std::string overheatButtonText(bool running, const MessageCatalogue& catalogue) {
    return catalogue.str(running ? tx::kStop : tx::kStart);
}

std::string progressText(std::uint8_t step, std::uint8_t completingStep,
                         std::uint32_t elapsedSeconds) {
    // Minutes are not capped and seconds are padded to two digits: step 3 of 5 after 67 seconds
    // gives "3/5 1:07", and 605 seconds gives "10:05".
    return std::to_string(step) + "/" + std::to_string(completingStep) + " " +
           std::to_string(elapsedSeconds / 60) + ":" + (elapsedSeconds % 60 < 10 ? "0" : "") +
           std::to_string(elapsedSeconds % 60);
}

std::string openingTimeText(const ControllerParams& params, const MessageCatalogue& catalogue) {
    return timeText(tx::kOpeningTime, params.openingSeconds, params.openingPulses, catalogue);
}

std::string closingTimeText(const ControllerParams& params, const MessageCatalogue& catalogue) {
    return timeText(tx::kClosingTime, params.closingSeconds, params.closingPulses, catalogue);
}

std::string holdTimeText(bool holding, std::uint16_t secondsLeft) {
    if (!holding)
        return {};
    std::array<char, 16> text{};
    // Sixteen characters hold the longest case: 65535 seconds gives "t=1092:15", nine characters
    // plus the terminator.
    std::snprintf(text.data(), text.size(), "t=%u:%02u", secondsLeft / 60u, secondsLeft % 60u);
    return text.data();
}

} // namespace krn
