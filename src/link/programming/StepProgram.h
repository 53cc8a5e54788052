#pragma once

#include "programs/ProgParam.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace krn {

// Kinds of step: the top 4 bits of a step word.
enum class StepKind : std::uint8_t {
    OpenTable = 1,      // the table starts down
    OpeningTime = 2,    // the table goes down within the parameter's minutes
    Lift = 3,           // table to the level in %, within the parameter's minutes
    Heat = 4,           // to the target °C at the parameter's °C/min
    Hold = 5,           // seconds at the present set point
    FiringEnd = 6,      // the firing part is over
    Cool = 7,           // to the target °C within the parameter's minutes
    End = 8,            // the program is finished
    AwaitContinue = 11, // the following hold may be ended by the operator's continue
    Press = 12,         // pressing for seconds
};

// The 88-byte program the controller runs for one layer: 44 little-endian words, a header of
// four (stage codes where the vacuum goes on and off, and their values), then twenty steps of a
// step word and a parameter word. Step numbers are the zones the controller reports.
struct StepProgram {
    static constexpr std::size_t kWordCount = 44;
    static constexpr std::size_t kByteSize = 2 * kWordCount;
    static constexpr std::size_t kHeaderWords = 4;
    static constexpr std::size_t kStepCount = (kWordCount - kHeaderWords) / 2;

    enum class Kind : std::uint8_t { Firing, Pressing };

    Kind kind = Kind::Firing;
    std::array<std::uint16_t, kWordCount> words{};
    // A value did not fit its word (a damaged or out-of-range layer) and was held at the largest
    // value the word can carry, so it can never spill into the step kind.
    bool valuesLimited = false;

    std::array<std::uint8_t, kByteSize> bytes() const;
};

// From model code 23 on the controller takes hold and press times in the parameter word; older
// controllers take them in the step word's low 12 bits.
constexpr bool takesTimeInParameterWord(std::uint8_t modelCode) {
    return modelCode >= 23;
}

// The firing program of a layer (commands 62 and 63) and the pressing program (64 and 65).
StepProgram firingStepProgram(const ProgParam& layer, std::uint8_t modelCode);
StepProgram pressingStepProgram(const ProgParam& layer, std::uint8_t modelCode);
// The program a step program command carries; nothing for any other command.
std::optional<StepProgram> stepProgramFor(std::uint8_t command, const ProgParam& layer,
                                          std::uint8_t modelCode);

} // namespace krn
