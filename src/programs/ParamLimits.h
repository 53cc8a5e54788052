#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace krn {

// The range a parameter field holds the operator to when the field is left.
struct FieldRange {
    std::uint16_t min;
    std::uint16_t max;

    constexpr bool contains(std::uint32_t value) const { return value >= min && value <= max; }
};

inline constexpr std::size_t kFiringFieldCount = 20;
inline constexpr std::size_t kPressingFieldCount = 8;
// Parameter fields accept at most this many characters.
inline constexpr std::size_t kParamFieldMaxLength = 5;

// Firing parameters with a meaning of their own in the editor.
inline constexpr std::size_t kHeatingRateParam = 11;
inline constexpr std::size_t kFiringHoldParam = 12;
inline constexpr std::size_t kVacuumOffParam = 19;

// Firing parameters 0..19.
inline constexpr std::array<FieldRange, kFiringFieldCount> kFiringFields{{
    {20, 700},  // 0 pre-drying temperature
    {0, 15},    // 1 pre-drying hold, min
    {0, 100},   // 2 drying table level, %
    {0, 15},    // 3 table lift to the drying level, min
    {20, 1200}, // 4 drying temperature
    {0, 15},    // 5 drying hold, min
    {0, 100},   // 6 pre-heating table level, %
    {0, 15},    // 7 table lift to the pre-heating level, min
    {20, 1200}, // 8 pre-heating temperature
    {0, 15},    // 9 pre-heating hold, min
    {20, 1200}, // 10 firing temperature
    {1, 140},   // 11 heating rate, °C/min
    {0, 3600},  // 12 firing hold, s
    {20, 1200}, // 13 cooling temperature
    {0, 15},    // 14 controlled cooling, min
    {0, 15},    // 15 tempering hold, min
    {20, 1200}, // 16 table opening temperature
    {0, 15},    // 17 table opening time, min
    {0, 1200},  // 18 vacuum switch-on temperature
    {0, 3600},  // 19 vacuum switch-off, °C or s
}};

// Pressing parameters 0..7.
inline constexpr std::array<FieldRange, kPressingFieldCount> kPressingFields{{
    {20, 700},  // 0 stand-by temperature
    {20, 1200}, // 1 pressing temperature
    {1, 140},   // 2 heating rate, °C/min
    {0, 59},    // 3 hold, min
    {0, 59},    // 4 hold, s
    {0, 59},    // 5 pressing, min
    {0, 59},    // 6 pressing, s
    {0, 15},    // 7 table opening time, min
}};

// Values 0..7 of a new pressing layer.
inline constexpr std::array<std::uint16_t, kPressingFieldCount> kPressingDefaults{700, 950, 60, 20,
                                                                                  0,   6,   0,  1};

// What an empty firing field stores: a heating rate of 0 would stall the furnace, so 1.
constexpr std::uint16_t firingEmptyValue(std::size_t param) {
    return param == kHeatingRateParam ? 1 : 0;
}

} // namespace krn
