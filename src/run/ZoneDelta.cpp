/*
 * Picks the formula that the zone's plan names and subtracts the planned seconds, read from the
 * layer's parameters, from the seconds spent; None and Elapsed subtract nothing.
 */
#include "run/ZoneDelta.h"

#include <cmath>

namespace krn {

namespace {

// The heat-ups to the drying and pre-heating temperatures are planned at 240 °C a minute.
constexpr std::int64_t kFixedRate = 240;

std::int64_t value(const ProgParam& layer, std::uint8_t param) {
    // Bounds-checked: a parameter index beyond the layer's values throws.
    return layer.values.at(param);
}

std::int64_t rampSeconds(const DeltaPlan& plan, const ProgParam& layer, std::int64_t rate) {
    if (rate == 0)
        return 0;
    // Integer division truncates toward zero: 100 to 580 °C at 240 °C a minute plans 480·60/240 =
    // 120 s.
    return (value(layer, plan.second) - value(layer, plan.first)) * 60 / rate;
}

std::int64_t deltaOf(const DeltaPlan& plan, std::int64_t seconds, const ProgParam& layer) {
    switch (plan.formula) {
    case DeltaFormula::None:
    case DeltaFormula::Elapsed:
        return seconds;
    case DeltaFormula::Minutes:
        // With the first parameter at 3, 200 s spent give 200 − 180 = 20.
        return seconds - value(layer, plan.first) * 60;
    case DeltaFormula::FixedRamp:
        return seconds - rampSeconds(plan, layer, kFixedRate);
    case DeltaFormula::Ramp:
        return seconds - rampSeconds(plan, layer, value(layer, plan.third));
    case DeltaFormula::RampFloat: {
        const std::int64_t rate = value(layer, plan.third);
        if (rate == 0)
            return seconds;
        const double planned =
            static_cast<double>(value(layer, plan.second) - value(layer, plan.first)) * 60.0 /
            static_cast<double>(rate);
        // A rise of 100 at rate 7 plans 857.14 s, so 900 s spent give trunc(42.86) = 42.
        return static_cast<std::int64_t>(std::trunc(static_cast<double>(seconds) - planned));
    }
    }
    return seconds;
}

} // namespace

std::int16_t zoneDelta(const DeltaPlan& plan, std::uint16_t zoneSeconds, const ProgParam& layer) {
    // Held to 16 bits as the slots are: the low bits, wrapped.
    return static_cast<std::int16_t>(deltaOf(plan, zoneSeconds, layer));
}

} // namespace krn
