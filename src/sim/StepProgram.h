#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace krn::sim {

// Kinds of step, from the top 4 bits of a step word.
enum class StepKind : std::uint8_t {
    None = 0,
    OpenChamber = 1,    // the table starts down at full speed
    OpeningTime = 2,    // the table goes down within the parameter's minutes
    Lift = 3,           // table to the level in %, within the parameter's minutes
    Heat = 4,           // to the target at the parameter's °C/min (240: as fast as possible)
    Hold = 5,           // seconds at the current set point
    FiringEnd = 6,      // end of the firing part; nothing to do
    Cool = 7,           // to the target within the parameter's minutes (0: freely)
    End = 8,            // the program is finished
    AwaitContinue = 11, // the next hold may be ended early by the operator's continue
    Press = 12,         // pressing for seconds
};

struct ProgramStep {
    StepKind kind = StepKind::None;
    std::uint16_t value = 0; // low 12 bits of the step word
    std::uint16_t param = 0;

    // Seconds of a hold or press step; the time is either in the step word (older models) or
    // in the parameter word (newer models), the other being 0.
    std::uint32_t seconds() const { return static_cast<std::uint32_t>(value) + param; }
};

// An 88-byte step program as the console sends it: a header naming where the vacuum goes on
// and off, then up to twenty steps. Step numbers are the zones the controller reports.
struct StepProgram {
    static constexpr std::size_t kByteSize = 88;
    static constexpr std::size_t kStepCount = 20;

    std::uint16_t vacuumOnStage = 0;
    std::uint16_t vacuumOffStage = 0;
    std::uint16_t vacuumOnValue = 0;  // °C; 0: no vacuum
    std::uint16_t vacuumOffValue = 0; // °C during a heat step, seconds during a hold
    std::array<ProgramStep, kStepCount> steps{};

    // Reads the wire form; anything but 88 bytes is refused.
    static std::optional<StepProgram> decode(std::span<const std::uint8_t> bytes);
};

} // namespace krn::sim
