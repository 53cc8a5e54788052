#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace krn {

// The recorded curve of a run, a sample a second: the furnace's zone in the top five bits and the
// measured temperature in °C in the low eleven. Beside each sample the console keeps the vacuum it
// polled in that second, for its own graph only: telemetry files carry no vacuum. The buffers
// hold at most kLimit samples; after that each new sample replaces the last one.
class TelemetrySamples {
public:
    static constexpr std::size_t kLimit = 65500;
    // The hottest reading a sample can hold without touching the zone bits.
    static constexpr std::uint16_t kHottest = 2047;

    static std::uint16_t sample(std::uint8_t zone, std::uint16_t temperature);

    void append(std::uint8_t zone, std::uint16_t temperature, std::uint8_t vacuum);
    // Starts a new run's curve; the memory stays for it.
    void clear();
    // A curve read from a telemetry file, at most kLimit samples of it; files carry no vacuum.
    void adopt(const std::vector<std::uint16_t>& values);

    std::uint16_t count() const { return static_cast<std::uint16_t>(m_values.size()); }
    const std::vector<std::uint16_t>& values() const { return m_values; }
    // The vacuum in % beside each value, as many as there are values; none beside a curve read
    // from a file.
    const std::vector<std::uint8_t>& vacuum() const { return m_vacuum; }

private:
    std::vector<std::uint16_t> m_values;
    std::vector<std::uint8_t> m_vacuum;
};

} // namespace krn
