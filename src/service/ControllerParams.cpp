/*
 * Decodes the controller's 38-byte parameter block field by field at fixed offsets, reading
 * multi-byte values little-endian, and derives the temperature correction from the two
 * coefficients.
 */
#include "service/ControllerParams.h"

namespace krn {

namespace {

using Block = std::span<const std::uint8_t, ControllerParams::kSize>;

std::uint16_t u16At(Block block, std::size_t offset) {
    // The low byte comes first: bytes 0x34 then 0x12 give 0x1234.
    return static_cast<std::uint16_t>(block[offset] | (block[offset + 1] << 8));
}

std::uint32_t u32At(Block block, std::size_t offset) {
    // The lower 16-bit half comes first and the upper half is shifted into the high 16 bits.
    return u16At(block, offset) | (static_cast<std::uint32_t>(u16At(block, offset + 2)) << 16);
}

} // namespace

ControllerParams decodeControllerParams(Block block) {
    ControllerParams p;
    p.workTime = u32At(block, 0);
    p.reperCount = u16At(block, 6);
    p.thermocoupleOffset = u16At(block, 8);
    p.vacuumOffset = u16At(block, 10);
    p.coefficient1 = u16At(block, 12);
    p.coefficient2 = u16At(block, 14);
    p.reperVoltages = {u16At(block, 16), u16At(block, 18), u16At(block, 20)};
    p.closingPulses = u16At(block, 22);
    p.openingPulses = u16At(block, 24);
    p.reperTemperature = u16At(block, 26);
    p.closingSeconds = block[28];
    p.openingSeconds = block[29];
    p.ambientOffset = block[30];
    p.overheat = block[31];
    p.vacuumCoefficient = block[32];
    p.heaterCounter = u32At(block, 34);
    // C++ division rounds toward zero, as the window shows it.
    p.correction = (static_cast<int>(p.coefficient2) - static_cast<int>(p.coefficient1)) / 2;
    return p;
}

} // namespace krn
