/*
 * Builds the shared step phrases at compile time. Each phrase is an array of ZonePiece that mixes
 * catalogue texts with parameter numbers of the layer, and zoneText turns it into words for a
 * layer and language. Each helper fills only the fields it names and leaves the rest of the
 * ZonePiece at its defaults.
 */
#pragma once

#include "core/texts/RunTexts.h"
#include "run/ZoneTable.h"

#include <array>

// The phrases that tell a program's steps, shared by the zone texts of a run and the quick
// console's table of steps. Firing: P0..P19 are the values of the layer; pressing: Q0..Q7.
namespace krn::phrases {

namespace tx = texts::run;

// Keeps only the address of the text pair, so the phrase arrays hold no copy of the text.
constexpr ZonePiece t(const TextPair& text) {
    return {.text = &text};
}
constexpr ZonePiece p(std::int8_t param) {
    return {.param = param};
}
// `minutes`·60 + `seconds`, in seconds.
constexpr ZonePiece minSec(std::int8_t minutes, std::int8_t seconds) {
    return {.minutes = minutes, .param = seconds};
}
// A value in seconds, told as its whole minutes or its remaining seconds.
constexpr ZonePiece minutesOf(std::int8_t param) {
    // Both helpers read the same parameter, so a stored 125 s can be told as 2 in one piece and 5
    // in another.
    return {.param = param, .part = ZonePiece::Part::Minutes};
}
constexpr ZonePiece secondsOf(std::int8_t param) {
    return {.param = param, .part = ZonePiece::Part::Seconds};
}

inline constexpr std::array kPrepare{t(tx::kPrepare)};
// Example: with P1 = 10 and P0 = 400, the predrying phrase reads its time text, 10, its
// minutes-at-predrying text, 400, then the degree text.
inline constexpr std::array kPredrying{t(tx::kTime), p(1), t(tx::kMinAtPredrying), p(0),
                                       t(tx::kCelsius)};
// Heating and holding share a parameter. P4 is both the target heated to and the drying
// temperature, as P8 is for preheating and P13 for cooling and tempering.
inline constexpr std::array kHeatToDrying{t(tx::kHeatingForDrying), p(4), t(tx::kCelsius)};
inline constexpr std::array kFirstClosing{t(tx::kClosingAtLevel), p(2), t(tx::kPercentFor), p(3),
                                          t(tx::kMinutes)};
inline constexpr std::array kDrying{t(tx::kTime), p(5), t(tx::kMinAtDrying), p(4), t(tx::kCelsius)};
inline constexpr std::array kHeatToPreheating{t(tx::kHeatingForPreheating), p(8), t(tx::kCelsius)};
inline constexpr std::array kSecondClosing{t(tx::kClosingAtLevel), p(6), t(tx::kPercentFor), p(7),
                                           t(tx::kMinutes)};
inline constexpr std::array kPreheating{t(tx::kTime), p(9), t(tx::kMinAtPreheating), p(8),
                                        t(tx::kCelsius)};
inline constexpr std::array kClosing{t(tx::kChamberClosing)};
inline constexpr std::array kHeatToFiring{t(tx::kHeatingForFiring), p(10), t(tx::kCelsiusAtSpeed),
                                          p(11), t(tx::kCelsiusPerMinute)};
inline constexpr std::array kCooling{t(tx::kCoolingForCooling), p(13), t(tx::kCelsiusFor), p(14),
                                     t(tx::kMinutes)};
inline constexpr std::array kTempering{t(tx::kTempering), p(15), t(tx::kMinAtCooling), p(13),
                                       t(tx::kCelsius)};
inline constexpr std::array kCoolToOpening{t(tx::kCoolingForOpening), p(16), t(tx::kCelsius)};
inline constexpr std::array kOpening{t(tx::kOpeningFor), p(17), t(tx::kMinutes)};

// Pressing phrases index the same layer values, so p(1) here is Q1, the firing temperature that
// the pressing hold also shows.
inline constexpr std::array kPressHeat{t(tx::kHeatingForFiring), p(1), t(tx::kCelsiusAtSpeed), p(2),
                                       t(tx::kCelsiusPerMinute)};
inline constexpr std::array kPressOpening{t(tx::kOpeningFor), p(7), t(tx::kMinutes)};

} // namespace krn::phrases
