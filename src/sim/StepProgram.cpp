/*
 * Turns the 88-byte wire form of a step program into a StepProgram: four header words (8 bytes),
 * then twenty steps of two words each (80 bytes), every word read little-endian. Each step's first
 * word is split into a 4-bit kind and a 12-bit value.
 */
#include "sim/StepProgram.h"

namespace krn::sim {

namespace {

// The lower-addressed byte is the low half: bytes 0x2C, 0x01 give 0x012C = 300.
std::uint16_t wordAt(std::span<const std::uint8_t> bytes, std::size_t index) {
    return static_cast<std::uint16_t>(bytes[2 * index] | (bytes[2 * index + 1] << 8));
}

} // namespace

std::optional<StepProgram> StepProgram::decode(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != kByteSize)
        return std::nullopt;
    StepProgram program;
    program.vacuumOnStage = wordAt(bytes, 0);
    program.vacuumOffStage = wordAt(bytes, 1);
    program.vacuumOnValue = wordAt(bytes, 2);
    program.vacuumOffValue = wordAt(bytes, 3);
    for (std::size_t i = 0; i < kStepCount; ++i) {
        const std::uint16_t word = wordAt(bytes, 4 + 2 * i);
        ProgramStep& step = program.steps[i];
        // Word 0x4258 gives kind 4 (Heat) and value 0x258 = 600; a top nibble with no named kind
        // is kept as that number.
        step.kind = static_cast<StepKind>(word >> 12);
        step.value = static_cast<std::uint16_t>(word & 0x0FFF);
        step.param = wordAt(bytes, 5 + 2 * i);
    }
    return program;
}

} // namespace krn::sim
