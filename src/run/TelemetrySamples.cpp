#include "run/TelemetrySamples.h"

#include <algorithm>
#include <cstddef>

namespace krn {

namespace {

constexpr unsigned kZoneShift = 11;
constexpr std::uint8_t kZoneMask = 0x1F;

} // namespace

std::uint16_t TelemetrySamples::sample(std::uint8_t zone, std::uint16_t temperature) {
    return static_cast<std::uint16_t>(((zone & kZoneMask) << kZoneShift) |
                                      std::min(temperature, kHottest));
}

void TelemetrySamples::append(std::uint8_t zone, std::uint16_t temperature, std::uint8_t vacuum) {
    // The whole run's room is taken at its first sample, so that no later second of the run
    // moves the curve.
    if (m_values.capacity() < kLimit) {
        m_values.reserve(kLimit);
        m_vacuum.reserve(kLimit);
    }
    const std::uint16_t value = sample(zone, temperature);
    if (m_values.size() < kLimit) {
        m_values.push_back(value);
        m_vacuum.push_back(vacuum);
    } else {
        m_values.back() = value;
        m_vacuum.back() = vacuum;
    }
}

void TelemetrySamples::clear() {
    m_values.clear();
    m_vacuum.clear();
}

void TelemetrySamples::adopt(const std::vector<std::uint16_t>& values) {
    clear();
    const auto count = static_cast<std::ptrdiff_t>(std::min(values.size(), kLimit));
    m_values.assign(values.begin(), values.begin() + count);
}

} // namespace krn
