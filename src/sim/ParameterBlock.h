#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace krn::sim {

// Offsets of the fields of the controller's stored parameter block.
namespace param {
inline constexpr std::size_t workTime = 0;           // uint32, milli-hours of heater work
inline constexpr std::size_t reperCount = 6;         // uint16
inline constexpr std::size_t thermocoupleOffset = 8; // uint16
inline constexpr std::size_t vacuumOffset = 10;      // uint16
inline constexpr std::size_t coefficient1 = 12;      // uint16
inline constexpr std::size_t coefficient2 = 14;      // uint16
inline constexpr std::size_t reperVoltage1 = 16;     // uint16, then 18 and 20
inline constexpr std::size_t closingPulses = 22;     // uint16
inline constexpr std::size_t openingPulses = 24;     // uint16
inline constexpr std::size_t reperTemperature = 26;  // uint16
inline constexpr std::size_t closingSeconds = 28;    // uint8
inline constexpr std::size_t openingSeconds = 29;    // uint8
inline constexpr std::size_t ambientOffset = 30;     // uint8
inline constexpr std::size_t overheat = 31;          // uint8
inline constexpr std::size_t vacuumCoefficient = 32; // uint8
inline constexpr std::size_t heaterCounter = 34;     // uint32, milli-hours, resettable
} // namespace param

// The controller's 38-byte parameter block in its non-volatile memory, little-endian.
class ParameterBlock {
public:
    static constexpr std::size_t size = 38;

    // A furnace as it leaves the factory, with some hours on it.
    static ParameterBlock factoryDefaults();

    std::uint8_t u8(std::size_t offset) const { return m_bytes[offset]; }
    std::uint16_t u16(std::size_t offset) const;
    std::uint32_t u32(std::size_t offset) const;
    void setU8(std::size_t offset, std::uint8_t value) { m_bytes[offset] = value; }
    void setU16(std::size_t offset, std::uint16_t value);
    void setU32(std::size_t offset, std::uint32_t value);

    const std::array<std::uint8_t, size>& bytes() const { return m_bytes; }
    // Takes a whole block; anything but exactly 38 bytes is refused.
    bool assign(std::span<const std::uint8_t> bytes);

private:
    std::array<std::uint8_t, size> m_bytes{};
};

} // namespace krn::sim
