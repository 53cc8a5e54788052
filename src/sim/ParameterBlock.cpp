/*
 * Keeps the block as raw bytes and reads and writes its fields little-endian. A 32-bit field is
 * two 16-bit halves, low half first.
 */
#include "sim/ParameterBlock.h"

#include <algorithm>

namespace krn::sim {

// Fields left unset stay zero; offsets +2 and +4 are the second and third reper voltages.
ParameterBlock ParameterBlock::factoryDefaults() {
    ParameterBlock block;
    block.setU32(param::kWorkTime, 812'345);
    block.setU16(param::kReperCount, 3);
    block.setU16(param::kThermocoupleOffset, 100);
    block.setU16(param::kVacuumOffset, 40);
    block.setU16(param::kCoefficient1, 1000);
    block.setU16(param::kCoefficient2, 1000);
    block.setU16(param::kReperVoltage1, 1520);
    block.setU16(param::kReperVoltage1 + 2, 1530);
    block.setU16(param::kReperVoltage1 + 4, 1510);
    block.setU16(param::kClosingPulses, 1860);
    block.setU16(param::kOpeningPulses, 1530);
    block.setU16(param::kReperTemperature, 962);
    block.setU8(param::kClosingSeconds, 12);
    block.setU8(param::kOpeningSeconds, 10);
    block.setU8(param::kAmbientOffset, 50);
    block.setU8(param::kOverheat, 180);
    block.setU8(param::kVacuumCoefficient, 100);
    block.setU32(param::kHeaterCounter, 245'000);
    return block;
}

std::uint16_t ParameterBlock::u16(std::size_t offset) const {
    // Low byte first, so bytes 0xE2, 0x03 give 994; offset + 1 must stay below 38.
    return static_cast<std::uint16_t>(m_bytes[offset] | (m_bytes[offset + 1] << 8));
}

std::uint32_t ParameterBlock::u32(std::size_t offset) const {
    return static_cast<std::uint32_t>(u16(offset)) |
           (static_cast<std::uint32_t>(u16(offset + 2)) << 16);
}

void ParameterBlock::setU16(std::size_t offset, std::uint16_t value) {
    m_bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
    m_bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

// 812345 is 0x000C6539 and lands as bytes 0x39, 0x65, 0x0C, 0x00.
void ParameterBlock::setU32(std::size_t offset, std::uint32_t value) {
    setU16(offset, static_cast<std::uint16_t>(value & 0xFFFF));
    setU16(offset + 2, static_cast<std::uint16_t>(value >> 16));
}

bool ParameterBlock::assign(std::span<const std::uint8_t> bytes) {
    // A wrong size leaves the block unchanged.
    if (bytes.size() != kSize)
        return false;
    std::copy(bytes.begin(), bytes.end(), m_bytes.begin());
    return true;
}

} // namespace krn::sim
