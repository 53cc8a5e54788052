#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace krn::sim {

// Offsets of the fields of the controller's stored parameter block.
namespace param {
inline constexpr std::size_t kWorkTime = 0;           // uint32, milli-hours of heater work
inline constexpr std::size_t kReperCount = 6;         // uint16
inline constexpr std::size_t kThermocoupleOffset = 8; // uint16
inline constexpr std::size_t kVacuumOffset = 10;      // uint16
inline constexpr std::size_t kCoefficient1 = 12;      // uint16
inline constexpr std::size_t kCoefficient2 = 14;      // uint16
inline constexpr std::size_t kReperVoltage1 = 16;     // uint16, then 18 and 20
inline constexpr std::size_t kClosingPulses = 22;     // uint16
inline constexpr std::size_t kOpeningPulses = 24;     // uint16
inline constexpr std::size_t kReperTemperature = 26;  // uint16
inline constexpr std::size_t kClosingSeconds = 28;    // uint8
inline constexpr std::size_t kOpeningSeconds = 29;    // uint8
inline constexpr std::size_t kAmbientOffset = 30;     // uint8
inline constexpr std::size_t kOverheat = 31;          // uint8
inline constexpr std::size_t kVacuumCoefficient = 32; // uint8
inline constexpr std::size_t kHeaterCounter = 34;     // uint32, milli-hours, resettable
} // namespace param

// The controller's 38-byte parameter block in its non-volatile memory, little-endian.
class ParameterBlock {
public:
    static constexpr std::size_t kSize = 38;

    // A furnace as it leaves the factory, with some hours on it.
    static ParameterBlock factoryDefaults();

    std::uint8_t u8(std::size_t offset) const { return m_bytes[offset]; }
    std::uint16_t u16(std::size_t offset) const;
    std::uint32_t u32(std::size_t offset) const;
    void setU8(std::size_t offset, std::uint8_t value) { m_bytes[offset] = value; }
    void setU16(std::size_t offset, std::uint16_t value);
    void setU32(std::size_t offset, std::uint32_t value);

    const std::array<std::uint8_t, kSize>& bytes() const { return m_bytes; }
    // Takes a whole block; anything but exactly 38 bytes is refused.
    bool assign(std::span<const std::uint8_t> bytes);

private:
    std::array<std::uint8_t, kSize> m_bytes{};
};

} // namespace krn::sim
