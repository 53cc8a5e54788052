#include "platform/ChimeSound.h"

#include "platform/WaveTestSupport.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace krn {
namespace {

int peakOf(const std::vector<int>& samples, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to && i < samples.size(); ++i)
        peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

TEST(ChimeSound, isAWellFormedMonoWaveOfAboutOneAndAHalfSeconds) {
    const double seconds = test::expectMonoPcmWave(chimeWaveFile());
    EXPECT_GT(seconds, 1.0);
    EXPECT_LT(seconds, 2.0);
}

// Looped, it must neither clip nor click where it joins itself, and the second note must sound.
TEST(ChimeSound, isASoftTwoNoteChimeThatStartsAndEndsInSilence) {
    const std::vector<int> samples = test::samplesOf(chimeWaveFile());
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
