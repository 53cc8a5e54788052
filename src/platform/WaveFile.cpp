/*
 * Builds the standard 44-byte RIFF/WAVE header followed by the samples, with every field
 * little-endian.
 */
#include "platform/WaveFile.h"

namespace krn {

namespace {

// Writes the low `bytes` bytes, least significant first: 0x1234 with 2 gives 0x34, then 0x12.
void appendLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFFu);
}

} // namespace

std::string pcmWaveFile(const std::vector<std::int16_t>& samples) {
    // Two bytes per sample, so 44100 samples give 88200 data bytes. The RIFF size adds the 36
    // header bytes that follow it.
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::string wave;
    wave.reserve(44 + dataSize);
    wave += "RIFF";
    appendLe(wave, 36 + dataSize, 4);
    wave += "WAVEfmt ";
    appendLe(wave, 16, 4);                  // format chunk size
    appendLe(wave, 1, 2);                   // PCM
    appendLe(wave, 1, 2);                   // mono
    appendLe(wave, kWaveSampleRate, 4);     // samples per second
    appendLe(wave, kWaveSampleRate * 2, 4); // bytes per second
    appendLe(wave, 2, 2);                   // block align
    appendLe(wave, 16, 2);                  // bits per sample
    wave += "data";
    appendLe(wave, dataSize, 4);
    for (std::int16_t sample : samples)
        appendLe(wave, static_cast<std::uint16_t>(sample), 2);
    return wave;
}

} // namespace krn
