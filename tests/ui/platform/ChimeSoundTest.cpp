#include "platform/ChimeSound.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace krn {
namespace {

std::uint32_t le(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes.at(at + i));
    return value;
}

std::vector<int> samplesOf(const std::string& wave) {
    std::vector<int> samples;
    for (std::size_t at = 44; at + 1 < wave.size(); at += 2)
        samples.push_back(static_cast<std::int16_t>(le(wave, at, 2)));
    return samples;
}

int peakOf(const std::vector<int>& samples, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to && i < samples.size(); ++i)
        peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

TEST(ChimeSound, isAWellFormedMonoWaveOfAboutOneAndAHalfSeconds) {
    const std::string wave = chimeWaveFile();
    ASSERT_GT(wave.size(), 44u);
    EXPECT_EQ(wave.substr(0, 4), "RIFF");
    EXPECT_EQ(le(wave, 4, 4), wave.size() - 8);
    EXPECT_EQ(wave.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le(wave, 22, 2), 1u);     // mono
    EXPECT_EQ(le(wave, 24, 4), 44100u); // rate
    EXPECT_EQ(le(wave, 34, 2), 16u);    // bits
    EXPECT_EQ(le(wave, 40, 4), wave.size() - 44);
    const double seconds = static_cast<double>(wave.size() - 44) / 2 / 44100;
    EXPECT_GT(seconds, 1.0);
    EXPECT_LT(seconds, 2.0);
}

// Looped, it must neither clip nor click where it joins itself, and the second note must sound.
TEST(ChimeSound, isASoftTwoNoteChimeThatStartsAndEndsInSilence) {
    const std::vector<int> samples = samplesOf(chimeWaveFile());
    const std::size_t rate = 44100;
    const int peak = peakOf(samples, 0, samples.size());
    EXPECT_GT(peak, 3000) << "audible";
    EXPECT_LT(peak, 16000) << "well below full scale";
    EXPECT_EQ(samples.front(), 0);
    EXPECT_LT(std::abs(samples.back()), 50);
    // Just before the second note the first has already faded somewhat; the second note
    // brings the level back up.
    const int beforeSecond = peakOf(samples, rate * 20 / 100, rate * 22 / 100);
    const int afterSecond = peakOf(samples, rate * 23 / 100, rate * 26 / 100);
    EXPECT_GT(afterSecond, beforeSecond);
}

} // namespace
} // namespace krn
