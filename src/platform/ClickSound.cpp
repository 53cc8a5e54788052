#include "platform/ClickSound.h"

#include "platform/WaveFile.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace krn {

namespace {

constexpr double kToneHz = 2200.0;
constexpr double kClickSeconds = 0.003;
constexpr double kSilenceSeconds = 0.030;
constexpr double kPeak = 0.30 * 32767.0; // soft: well below full scale
constexpr double kAttackSeconds = 0.0003;

// A raised attack and an exponential decay, so the tick has no hard edge to crackle.
double envelope(double t) {
    if (t < kAttackSeconds)
        return 0.5 - 0.5 * std::cos(std::numbers::pi * t / kAttackSeconds);
    return std::exp(-(t - kAttackSeconds) / (kClickSeconds / 5.0));
}

} // namespace

std::string clickWaveFile() {
    const auto clickCount = static_cast<std::uint32_t>(kClickSeconds * kWaveSampleRate);
    const auto totalCount =
        static_cast<std::uint32_t>((kClickSeconds + kSilenceSeconds) * kWaveSampleRate);
    std::vector<std::int16_t> samples(totalCount, 0);
    for (std::uint32_t i = 0; i < clickCount; ++i) {
        const double t = static_cast<double>(i) / kWaveSampleRate;
        const double value = kPeak * envelope(t) * std::sin(2.0 * std::numbers::pi * kToneHz * t);
        samples[i] = static_cast<std::int16_t>(std::lround(value));
    }
    return pcmWaveFile(samples);
}

} // namespace krn
