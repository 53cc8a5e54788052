#include "run/TelemetrySamples.h"

#include <algorithm>

namespace krn {

namespace {

constexpr unsigned kZoneShift = 11;
constexpr std::uint8_t kZoneMask = 0x1F;

} // namespace

std::uint16_t TelemetrySamples::sample(std::uint8_t zone, std::uint16_t temperature) {
    return static_cast<std::uint16_t>(((zone & kZoneMask) << kZoneShift) |
                                      std::min(temperature, kHottest));
}

void TelemetrySamples::append(std::uint8_t zone, std::uint16_t temperature) {
    const std::uint16_t value = sample(zone, temperature);
    if (m_values.size() < kLimit)
        m_values.push_back(value);
    else
        m_values.back() = value;
}

} // namespace krn
