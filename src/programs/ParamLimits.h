#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace krn {

// What a parameter's stored value counts.
enum class FieldUnit : std::uint8_t {
    Celsius,
    Minutes,
    Seconds,
    Percent,
    DegreesPerMinute,
    CelsiusOrSeconds, // the vacuum switch-off: °C of the heating, or seconds of the firing hold
};

// The range a parameter field holds the operator to when the field is left, in its unit.
struct FieldRange {
    std::uint16_t min;
    std::uint16_t max;
    FieldUnit unit;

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
    {20, 700, FieldUnit::Celsius},          // 0 pre-drying temperature
    {0, 15, FieldUnit::Minutes},            // 1 pre-drying hold
    {0, 100, FieldUnit::Percent},           // 2 drying table level
    {0, 15, FieldUnit::Minutes},            // 3 table lift to the drying level
    {20, 1200, FieldUnit::Celsius},         // 4 drying temperature
    {0, 15, FieldUnit::Minutes},            // 5 drying hold
    {0, 100, FieldUnit::Percent},           // 6 pre-heating table level
    {0, 15, FieldUnit::Minutes},            // 7 table lift to the pre-heating level
    {20, 1200, FieldUnit::Celsius},         // 8 pre-heating temperature
    {0, 15, FieldUnit::Minutes},            // 9 pre-heating hold
    {20, 1200, FieldUnit::Celsius},         // 10 firing temperature
    {1, 140, FieldUnit::DegreesPerMinute},  // 11 heating rate
    {0, 3600, FieldUnit::Seconds},          // 12 firing hold
    {20, 1200, FieldUnit::Celsius},         // 13 cooling temperature
    {0, 15, FieldUnit::Minutes},            // 14 controlled cooling
    {0, 15, FieldUnit::Minutes},            // 15 tempering hold
    {20, 1200, FieldUnit::Celsius},         // 16 table opening temperature
    {0, 15, FieldUnit::Minutes},            // 17 table opening time
    {0, 1200, FieldUnit::Celsius},          // 18 vacuum switch-on temperature
    {0, 3600, FieldUnit::CelsiusOrSeconds}, // 19 vacuum switch-off
}};

// Pressing parameters 0..7.
inline constexpr std::array<FieldRange, kPressingFieldCount> kPressingFields{{
    {20, 700, FieldUnit::Celsius},         // 0 stand-by temperature
    {20, 1200, FieldUnit::Celsius},        // 1 pressing temperature
    {1, 140, FieldUnit::DegreesPerMinute}, // 2 heating rate
    {0, 59, FieldUnit::Minutes},           // 3 hold
    {0, 59, FieldUnit::Seconds},           // 4 hold
    {0, 59, FieldUnit::Minutes},           // 5 pressing
    {0, 59, FieldUnit::Seconds},           // 6 pressing
    {0, 15, FieldUnit::Minutes},           // 7 table opening time
}};

// Values 0..7 of a new pressing layer.
inline constexpr std::array<std::uint16_t, kPressingFieldCount> kPressingDefaults{700, 950, 60, 20,
                                                                                  0,   6,   0,  1};

constexpr const FieldRange& fieldRange(bool pressing, std::size_t param) {
    return pressing ? kPressingFields.at(param) : kFiringFields.at(param);
}

// The unit of a parameter's stored value; the vacuum switch-off counts seconds of the firing hold
// when the layer's flags say so.
constexpr FieldUnit storedUnit(bool pressing, std::size_t param, std::uint8_t flags) {
    const FieldUnit unit = fieldRange(pressing, param).unit;
    if (unit != FieldUnit::CelsiusOrSeconds)
        return unit;
    return flags != 0 ? FieldUnit::Seconds : FieldUnit::Celsius;
}

// What an empty firing field stores: a heating rate of 0 would stall the furnace, so 1.
constexpr std::uint16_t firingEmptyValue(std::size_t param) {
    return param == kHeatingRateParam ? 1 : 0;
}

} // namespace krn
