#include "platform/ClickSound.h"

#include "platform/WaveFile.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace krn {

namespace {

constexpr double toneHz = 2200.0;
constexpr double clickSeconds = 0.003;
constexpr double silenceSeconds = 0.030;
constexpr double peak = 0.30 * 32767.0; // soft: well below full scale
constexpr double attackSeconds = 0.0003;

// A raised attack and an exponential decay, so the tick has no hard edge to crackle.
double envelope(double t) {
    if (t < attackSeconds)
        return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attackSeconds);
    return std::exp(-(t - attackSeconds) / (clickSeconds / 5.0));
}

} // namespace

std::string clickWaveFile() {
    const auto clickCount = static_cast<std::uint32_t>(clickSeconds * waveSampleRate);
    const auto totalCount =
        static_cast<std::uint32_t>((clickSeconds + silenceSeconds) * waveSampleRate);
    std::vector<std::int16_t> samples(totalCount, 0);
    for (std::uint32_t i = 0; i < clickCount; ++i) {
        const double t = static_cast<double>(i) / waveSampleRate;
        const double value = peak * envelope(t) * std::sin(2.0 * std::numbers::pi * toneHz * t);
        samples[i] = static_cast<std::int16_t>(std::lround(value));
    }
    return pcmWaveFile(samples);
}

} // namespace krn
