/*
 * Turns a stored layer record into a StepProgram. The record is read as little-endian 16-bit
 * values, and byte 40 holds flags. A set top flag bit selects a pressing program built from values
 * 0..7; otherwise a firing program is built from values 0..19. Each builder picks the step indices
 * and values that switch the vacuum on and off, then fills the steps in a fixed order that ends
 * with End.
 */
#include "sim/PanelProgram.h"

#include <initializer_list>

namespace krn::sim {

namespace {

constexpr std::uint8_t kPressingFlag = 0x80;
constexpr std::uint16_t kFullPower = 240;
constexpr std::uint16_t kRingHoldSeconds = 3600;

// Value i is byte 2i (low) and byte 2i+1 (high), so bytes 0x2C and 0x01 give 300. Value 19 ends at
// byte 39, just before the flags byte.
struct Values {
    const LayerRecord& record;
    std::uint16_t operator[](std::size_t i) const {
        return static_cast<std::uint16_t>(record[2 * i] | (record[2 * i + 1] << 8));
    }
};

// The value keeps only its low 12 bits, so 4100 becomes 4; the param is narrowed to 16 bits.
ProgramStep step(StepKind kind, unsigned value = 0, unsigned param = 0) {
    return {kind, static_cast<std::uint16_t>(value & 0x0FFF), static_cast<std::uint16_t>(param)};
}

void fillSteps(StepProgram& program, std::initializer_list<ProgramStep> steps) {
    std::size_t i = 0;
    for (const ProgramStep& s : steps)
        program.steps[i++] = s;
}

StepProgram firingProgram(const Values& p, std::uint8_t flags) {
    using enum StepKind;
    StepProgram program;
    // Stage numbers index the list below: 9 is the hold after heating to P8, 11 the heat to P10,
    // 12 the hold after it. With P8 = 500, P10 = 900 and P18 = 600 the vacuum starts at stage 11.
    if (p[18] < p[8])
        program.vacuumOnStage = 0;
    else if (p[18] >= p[10])
        program.vacuumOnStage = 12;
    else
        program.vacuumOnStage = p[6] > 99 && p[18] == p[8] ? 9 : 11;
    // Stage 13 is FiringEnd, used when P19 is zero; otherwise any flag bit picks the hold at stage
    // 12 over the heat at stage 11.
    program.vacuumOffStage = p[19] == 0 ? 13 : (flags != 0 ? 12 : 11);
    program.vacuumOnValue = p[18];
    program.vacuumOffValue = p[19];
    fillSteps(program, {step(OpenChamber),
                        step(OpeningTime),
                        step(Heat, p[0], kFullPower),
                        step(Hold, 0, p[1] * 60u),
                        step(Heat, p[4], kFullPower),
                        step(Lift, p[2], p[3]),
                        step(Hold, 0, p[5] * 60u),
                        step(Heat, p[8], kFullPower),
                        step(Lift, p[6], p[7]),
                        step(Hold, 0, p[9] * 60u),
                        step(Lift, 100),
                        step(Heat, p[10], p[11]),
                        step(Hold, 0, p[12]),
                        step(FiringEnd),
                        step(Cool, p[13], p[14]),
                        step(Hold, 0, p[15] * 60u),
                        step(Cool, p[16]),
                        step(OpenChamber),
                        step(OpeningTime, 0, p[17]),
                        step(End)});
    return program;
}

// Q3 and Q4 are minutes and seconds, so 2 and 30 give 150. Step 4 opens the continue window, so
// the one-hour hold after it ends early when the operator continues.
StepProgram pressingProgram(const Values& q) {
    using enum StepKind;
    const unsigned firingSeconds = q[3] * 60u + q[4];
    const unsigned pressingSeconds = q[5] * 60u + q[6];
    StepProgram program;
    program.vacuumOnStage = 7;
    program.vacuumOffStage = 9;
    program.vacuumOnValue = q[0];
    program.vacuumOffValue = static_cast<std::uint16_t>(pressingSeconds);
    fillSteps(program, {step(Lift, 100), step(None), step(Heat, q[0], kFullPower),
                        step(OpenChamber), step(AwaitContinue), step(Hold, 0, kRingHoldSeconds),
                        step(Lift, 100), step(Heat, q[1], q[2]), step(Hold, 0, firingSeconds),
                        step(Press, 0, pressingSeconds), step(OpenChamber),
                        step(OpeningTime, 0, q[7]), step(End)});
    return program;
}

} // namespace

StepProgram panelProgram(const LayerRecord& record) {
    const Values values{record};
    const std::uint8_t flags = record[40];
    return (flags & kPressingFlag) != 0 ? pressingProgram(values) : firingProgram(values, flags);
}

} // namespace krn::sim
