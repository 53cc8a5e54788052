#include "platform/ChimeSound.h"

#include "platform/WaveFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace krn {

namespace {

struct Note {
    double startSeconds;
    double hz;
};

// E5, then B5 a fifth above.
constexpr std::array<Note, 2> kNotes{{{0.0, 659.25}, {0.22, 987.77}}};
constexpr double kTotalSeconds = 1.4;
constexpr double kAttackSeconds = 0.004;
constexpr double kDecaySeconds = 0.35; // time constant of the ring
constexpr double kPeak = 0.28 * 32767.0;
// A little of the octave and of the twelfth gives the tone its bell colour.
constexpr double kOctaveShare = 0.25;
constexpr double kTwelfthShare = 0.10;

double noteValue(const Note& note, double t) {
    const double local = t - note.startSeconds;
    if (local < 0.0)
        return 0.0;
    const double rise = std::min(1.0, local / kAttackSeconds);
    const double ring = std::exp(-local / kDecaySeconds);
    const double phase = 2.0 * std::numbers::pi * note.hz * local;
    return rise * ring *
           (std::sin(phase) + kOctaveShare * std::sin(2.0 * phase) +
            kTwelfthShare * std::sin(3.0 * phase));
}

// The last tenth of a second fades to zero, so the loop joins without a click.
double fadeOut(double t) {
    constexpr double kFadeSeconds = 0.1;
    return std::clamp((kTotalSeconds - t) / kFadeSeconds, 0.0, 1.0);
}

} // namespace

std::string chimeWaveFile() {
    const auto count = static_cast<std::size_t>(kTotalSeconds * kWaveSampleRate);
    constexpr double kHeadroom = 1.0 + kOctaveShare + kTwelfthShare;
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kWaveSampleRate;
        double value = 0.0;
        for (const Note& note : kNotes)
            value += noteValue(note, t);
        value *= kPeak / (kHeadroom * static_cast<double>(kNotes.size())) * fadeOut(t);
        samples[i] = static_cast<std::int16_t>(std::lround(value));
    }
    return pcmWaveFile(samples);
}

} // namespace krn
