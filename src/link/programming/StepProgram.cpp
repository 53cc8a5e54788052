#include "link/programming/StepProgram.h"

#include "link/wire/Command.h"

#include <algorithm>

namespace krn {

namespace {

constexpr std::uint32_t kStepValueMax = 0x0FFF;
constexpr std::uint32_t kWordMax = 0xFFFF;
// The rate the controller reads as "as fast as it can".
constexpr std::uint32_t kFullRate = 240;
constexpr std::uint32_t kTableUp = 100;
// The long hold of a pressing program, while the operator sets the ring in.
constexpr std::uint32_t kLongHoldNew = 3600;
constexpr std::uint32_t kLongHoldOld = 1800;

// Writes the header and the steps in order. A value too large for its place is held at the
// largest one the place can carry and marked: spilling into the kind nibble would turn a hold
// into another kind of step.
class StepWriter {
public:
    StepWriter(StepProgram& program, std::uint8_t modelCode)
        : m_program(program)
        , m_timeInParameter(takesTimeInParameterWord(modelCode)) {}

    void header(std::size_t word, std::uint32_t value) {
        m_program.words[word] = limited(value, kWordMax);
    }

    void step(StepKind kind, std::uint32_t value, std::uint32_t parameter) {
        const std::size_t word = StepProgram::kHeaderWords + 2 * m_step;
        const auto kindBits = static_cast<std::uint32_t>(kind) << 12;
        m_program.words[word] =
            static_cast<std::uint16_t>(kindBits | limited(value, kStepValueMax));
        m_program.words[word + 1] = limited(parameter, kWordMax);
        ++m_step;
    }

    // Holds and presses: the seconds go where the controller model reads them.
    void timed(StepKind kind, std::uint32_t seconds) {
        if (m_timeInParameter)
            step(kind, 0, seconds);
        else
            step(kind, seconds, 0);
    }

    void heat(std::uint32_t target, std::uint32_t rate) { step(StepKind::Heat, target, rate); }
    void lift(std::uint32_t level, std::uint32_t minutes) { step(StepKind::Lift, level, minutes); }
    void plain(StepKind kind) { step(kind, 0, 0); }
    // A step the controller skips: both words zero.
    void empty() { ++m_step; }

    bool timeInParameter() const { return m_timeInParameter; }

private:
    std::uint16_t limited(std::uint32_t value, std::uint32_t max) {
        if (value > max)
            m_program.valuesLimited = true;
        return static_cast<std::uint16_t>(std::min(value, max));
    }

    StepProgram& m_program;
    bool m_timeInParameter;
    std::size_t m_step = 0;
};

// Stage (step number) at which the vacuum goes on: at once, in the final heat, at the
// pre-heating hold when the table is already up, or in the heat towards the firing.
std::uint16_t vacuumOnStage(const ProgParam::Values& p) {
    if (p[18] < p[8])
        return 0;
    if (p[18] >= p[10])
        return 12;
    if (p[6] > 99 && p[18] == p[8])
        return 9;
    return 11;
}

// Stage at which the vacuum goes off: never before the cooling, in the firing hold when given
// as a time, else in the heat towards the firing.
std::uint16_t vacuumOffStage(const ProgParam::Values& p, std::uint8_t flags) {
    if (p[19] == 0)
        return 13;
    return flags != 0 ? 12 : 11;
}

std::uint32_t minutes(std::uint16_t value) {
    return std::uint32_t{value} * 60;
}

} // namespace

std::array<std::uint8_t, StepProgram::kByteSize> StepProgram::bytes() const {
    std::array<std::uint8_t, kByteSize> out{};
    for (std::size_t i = 0; i < kWordCount; ++i) {
        out[2 * i] = static_cast<std::uint8_t>(words[i] & 0xFF);
        out[2 * i + 1] = static_cast<std::uint8_t>(words[i] >> 8);
    }
    return out;
}

StepProgram firingStepProgram(const ProgParam& layer, std::uint8_t modelCode) {
    const ProgParam::Values& p = layer.values;
    StepProgram program;
    program.kind = StepProgram::Kind::Firing;
    StepWriter w(program, modelCode);
    w.header(0, vacuumOnStage(p));
    w.header(1, vacuumOffStage(p, layer.flags));
    w.header(2, p[18]);
    w.header(3, p[19]);
    w.plain(StepKind::OpenTable);            // 0
    w.plain(StepKind::OpeningTime);          // 1
    w.heat(p[0], kFullRate);                 // 2 pre-drying
    w.timed(StepKind::Hold, minutes(p[1]));  // 3
    w.heat(p[4], kFullRate);                 // 4 drying
    w.lift(p[2], p[3]);                      // 5
    w.timed(StepKind::Hold, minutes(p[5]));  // 6
    w.heat(p[8], kFullRate);                 // 7 pre-heating
    w.lift(p[6], p[7]);                      // 8
    w.timed(StepKind::Hold, minutes(p[9]));  // 9
    w.lift(kTableUp, 0);                     // 10
    w.heat(p[10], p[11]);                    // 11 heating
    w.timed(StepKind::Hold, p[12]);          // 12 firing hold, already in seconds
    w.plain(StepKind::FiringEnd);            // 13
    w.step(StepKind::Cool, p[13], p[14]);    // 14 cooling
    w.timed(StepKind::Hold, minutes(p[15])); // 15 tempering
    w.step(StepKind::Cool, p[16], 0);        // 16 down to the opening temperature
    w.plain(StepKind::OpenTable);            // 17
    w.step(StepKind::OpeningTime, 0, p[17]); // 18
    w.plain(StepKind::End);                  // 19
    return program;
}

StepProgram pressingStepProgram(const ProgParam& layer, std::uint8_t modelCode) {
    const ProgParam::Values& q = layer.values;
    const std::uint32_t firingSeconds = minutes(q[3]) + q[4];
    const std::uint32_t pressingSeconds = minutes(q[5]) + q[6];
    StepProgram program;
    program.kind = StepProgram::Kind::Pressing;
    StepWriter w(program, modelCode);
    w.header(0, 7);
    w.header(1, 9);
    w.header(2, q[0]);
    w.header(3, pressingSeconds);
    w.lift(kTableUp, 0);                                                        // 0
    w.empty();                                                                  // 1
    w.heat(q[0], kFullRate);                                                    // 2 ready
    w.plain(StepKind::OpenTable);                                               // 3
    w.plain(StepKind::AwaitContinue);                                           // 4
    w.timed(StepKind::Hold, w.timeInParameter() ? kLongHoldNew : kLongHoldOld); // 5
    w.lift(kTableUp, 0);                                                        // 6
    w.heat(q[1], q[2]);                                                         // 7 heating
    w.timed(StepKind::Hold, firingSeconds);                                     // 8 firing
    w.timed(StepKind::Press, pressingSeconds);                                  // 9 pressing
    w.plain(StepKind::OpenTable);                                               // 10
    w.step(StepKind::OpeningTime, 0, q[7]);                                     // 11
    w.plain(StepKind::End);                                                     // 12
    // Words 30 to 43 are not read by the controller's pressing program; they stay zero.
    return program;
}

std::optional<StepProgram> stepProgramFor(std::uint8_t command, const ProgParam& layer,
                                          std::uint8_t modelCode) {
    switch (static_cast<Command>(command)) {
    case Command::SendFiringProgramAndStart:
    case Command::SendFiringProgram:
        return firingStepProgram(layer, modelCode);
    case Command::SendPressingProgramAndStart:
    case Command::SendPressingProgram:
        return pressingStepProgram(layer, modelCode);
    default:
        return std::nullopt;
    }
}

} // namespace krn
