#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace krn {

// Sounds the console makes itself rather than ships: 16-bit mono PCM at this rate.
inline constexpr std::uint32_t kWaveSampleRate = 44100;

// A complete WAVE file (RIFF header and data) of 16-bit mono PCM samples at waveSampleRate.
std::string pcmWaveFile(const std::vector<std::int16_t>& samples);

} // namespace krn
