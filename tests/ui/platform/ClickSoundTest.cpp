/*
 * Checks that clickWaveFile returns a complete 16-bit mono PCM WAV at 44100 Hz with a 44-byte
 * header and sizes that match the string, under 0.05 s long, peaking between 3000 and 16000,
 * starting at zero and quiet within about 4 ms.
 */
#include "platform/ClickSound.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace krn {
namespace {

// Reads size bytes at `at` as little-endian, folding from the last byte down: bytes 44 AC 00 00
// give 0xAC44, which is 44100; bytes.at throws past the end.
std::uint32_t le(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes.at(at + i));
    return value;
}

TEST(ClickSound, isAWellFormedShortMonoWave) {
    const std::string wave = clickWaveFile();
    ASSERT_GT(wave.size(), 44u);
    EXPECT_EQ(wave.substr(0, 4), "RIFF");
    EXPECT_EQ(le(wave, 4, 4), wave.size() - 8);
    EXPECT_EQ(wave.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le(wave, 20, 2), 1u);     // PCM
    EXPECT_EQ(le(wave, 22, 2), 1u);     // mono
    EXPECT_EQ(le(wave, 24, 4), 44100u); // rate
    EXPECT_EQ(le(wave, 34, 2), 16u);    // bits
    EXPECT_EQ(wave.substr(36, 4), "data");
    EXPECT_EQ(le(wave, 40, 4), wave.size() - 44);
    const double seconds = static_cast<double>(wave.size() - 44) / 2 / 44100;
    EXPECT_LT(seconds, 0.05);
}

TEST(ClickSound, isASoftTickThatEndsInSilence) {
    const std::string wave = clickWaveFile();
    const std::size_t samples = (wave.size() - 44) / 2;
    int peak = 0;
    std::size_t lastSound = 0;
    for (std::size_t i = 0; i < samples; ++i) {
        const auto sample = static_cast<std::int16_t>(le(wave, 44 + 2 * i, 2));
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
        if (std::abs(static_cast<int>(sample)) > 100)
            lastSound = i;
    }
    EXPECT_GT(peak, 3000) << "audible";
    EXPECT_LT(peak, 16000) << "well below full scale";
    EXPECT_EQ(static_cast<std::int16_t>(le(wave, 44, 2)), 0) << "no click at the start";
    // A sample above 100 counts as sound; 0.004 × 44100 = 176.4 becomes 176, so the last loud
    // sample must come before index 176.
    EXPECT_LT(lastSound, static_cast<std::size_t>(0.004 * 44100)) << "a tick, not a beep";
}

} // namespace
} // namespace krn
