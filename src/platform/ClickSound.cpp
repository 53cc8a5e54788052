#include "platform/ClickSound.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace krn {

namespace {

constexpr std::uint32_t sampleRate = 44100;
constexpr double toneHz = 2200.0;
constexpr double clickSeconds = 0.003;
constexpr double silenceSeconds = 0.030;
constexpr double peak = 0.30 * 32767.0; // soft: well below full scale
constexpr double attackSeconds = 0.0003;

void appendLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFFu);
}

// A raised attack and an exponential decay, so the tick has no hard edge to crackle.
double envelope(double t) {
    if (t < attackSeconds)
        return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attackSeconds);
    return std::exp(-(t - attackSeconds) / (clickSeconds / 5.0));
}

std::string samples() {
    const auto clickCount = static_cast<std::uint32_t>(clickSeconds * sampleRate);
    const auto totalCount =
        static_cast<std::uint32_t>((clickSeconds + silenceSeconds) * sampleRate);
    std::string data;
    data.reserve(totalCount * 2);
    for (std::uint32_t i = 0; i < totalCount; ++i) {
        double value = 0.0;
        if (i < clickCount) {
            const double t = static_cast<double>(i) / sampleRate;
            value = peak * envelope(t) * std::sin(2.0 * std::numbers::pi * toneHz * t);
        }
        const auto sample = static_cast<std::int16_t>(std::lround(value));
        appendLe(data, static_cast<std::uint16_t>(sample), 2);
    }
    return data;
}

} // namespace

std::string clickWaveFile() {
    const std::string data = samples();
    const auto dataSize = static_cast<std::uint32_t>(data.size());
    std::string wave;
    wave += "RIFF";
    appendLe(wave, 36 + dataSize, 4);
    wave += "WAVEfmt ";
    appendLe(wave, 16, 4);             // format chunk size
    appendLe(wave, 1, 2);              // PCM
    appendLe(wave, 1, 2);              // mono
    appendLe(wave, sampleRate, 4);     // samples per second
    appendLe(wave, sampleRate * 2, 4); // bytes per second
    appendLe(wave, 2, 2);              // block align
    appendLe(wave, 16, 2);             // bits per sample
    wave += "data";
    appendLe(wave, dataSize, 4);
    wave += data;
    return wave;
}

} // namespace krn
