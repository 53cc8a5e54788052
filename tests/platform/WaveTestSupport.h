#pragma once

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace krn::test {

// A little-endian number of `size` bytes at `at`.
inline std::uint32_t le(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes.at(at + i));
    return value;
}

// The 16-bit samples after the 44-byte header.
inline std::vector<int> samplesOf(const std::string& wave) {
    std::vector<int> samples;
    for (std::size_t at = 44; at + 1 < wave.size(); at += 2)
        samples.push_back(static_cast<std::int16_t>(le(wave, at, 2)));
    return samples;
}

// Checks the header of a mono 16-bit 44.1 kHz PCM WAVE file; returns its length in seconds.
inline double expectMonoPcmWave(const std::string& wave) {
    EXPECT_GT(wave.size(), 44u);
    if (wave.size() <= 44)
        return 0.0;
    EXPECT_EQ(wave.substr(0, 4), "RIFF");
    EXPECT_EQ(le(wave, 4, 4), wave.size() - 8);
    EXPECT_EQ(wave.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le(wave, 20, 2), 1u);     // PCM
    EXPECT_EQ(le(wave, 22, 2), 1u);     // mono
    EXPECT_EQ(le(wave, 24, 4), 44100u); // rate
    EXPECT_EQ(le(wave, 34, 2), 16u);    // bits
    EXPECT_EQ(wave.substr(36, 4), "data");
    EXPECT_EQ(le(wave, 40, 4), wave.size() - 44);
    return static_cast<double>(wave.size() - 44) / 2 / 44100;
}

} // namespace krn::test
