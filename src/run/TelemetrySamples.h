#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace krn {

// The recorded curve of a run, a sample a second: the furnace's zone in the top five bits and the
// measured temperature in °C in the low eleven. The buffer holds at most kLimit samples; after
// that each new sample replaces the last one.
class TelemetrySamples {
public:
    static constexpr std::size_t kLimit = 65500;
    // The hottest reading a sample can hold without touching the zone bits.
    static constexpr std::uint16_t kHottest = 2047;

    static std::uint16_t sample(std::uint8_t zone, std::uint16_t temperature);

    void append(std::uint8_t zone, std::uint16_t temperature);
    // Starts a new run's curve; the memory stays for it.
    void clear() { m_values.clear(); }

    std::uint16_t count() const { return static_cast<std::uint16_t>(m_values.size()); }
    const std::vector<std::uint16_t>& values() const { return m_values; }

private:
    std::vector<std::uint16_t> m_values;
};

} // namespace krn
