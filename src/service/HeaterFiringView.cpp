/*
 * Builds what the heater-firing dialog shows for one progress reading: a zone label with the step
 * number, the step's name from a fixed table, and a note with the temperature and the elapsed time
 * as h:mm:ss.
 */
#include "service/HeaterFiringView.h"

#include "core/texts/ServiceTexts.h"

#include <array>
#include <cstdio>

namespace krn {

namespace tx = texts::service;

namespace {

// Steps 0 to 11; a step without its own name shows its neighbour's.
constexpr std::array<const TextPair*, 12> kStepNames{
    &tx::kChamberOpening, &tx::kChamberOpening, &tx::kPreparing,        &tx::kHoldingOneHour,
    &tx::kChamberClosing, &tx::kHeatingTo1000,  &tx::kHoldingFourHours, &tx::kCoolingTo400,
    &tx::kChamberOpening, &tx::kChamberOpening, &tx::kFiringFinished,   &tx::kFiringFinished,
};

} // namespace

HeaterFiringView heaterFiringView(std::uint8_t step, std::uint16_t temperature,
                                  std::uint16_t seconds, const MessageCatalogue& catalogue) {
    // A step of 12 or more takes the wrong-step text instead of reading past the table.
    const TextPair& name = step < kStepNames.size() ? *kStepNames[step] : tx::kWrongStep;
    std::array<char, 48> note{};
    // Hours do not wrap: 7509 seconds gives 2:05:09, and the 16-bit counter tops out at 18:12:15.
    std::snprintf(note.data(), note.size(), "T=%u°C t=%u:%02u:%02u", unsigned{temperature},
                  seconds / 3600u, seconds / 60u % 60u, seconds % 60u);
    return {catalogue.str(tx::kZone) + " " + std::to_string(step), catalogue.str(name),
            note.data()};
}

} // namespace krn
