/*
 * Checks the generated click wave in two ways: its format and length through the shared wave
 * helper, then its own samples read straight from the bytes. Those samples must peak at an audible
 * but soft level, start at zero and fall below 100 in size within about 4 ms.
 */
#include "platform/ClickSound.h"

#include "platform/WaveTestSupport.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace krn {
namespace {

TEST(ClickSound, isAWellFormedShortMonoWave) {
    const double seconds = test::expectMonoPcmWave(clickWaveFile());
    EXPECT_LT(seconds, 0.05);
}

TEST(ClickSound, isASoftTickThatEndsInSilence) {
    const std::string wave = clickWaveFile();
    // Skips the 44-byte header of a canonical PCM wave and counts two-byte samples; an odd
    // trailing byte is dropped by the division.
    const std::size_t samples = (wave.size() - 44) / 2;
    int peak = 0;
    std::size_t lastSound = 0;
    for (std::size_t i = 0; i < samples; ++i) {
        const auto sample = static_cast<std::int16_t>(test::le(wave, 44 + 2 * i, 2));
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
        if (std::abs(static_cast<int>(sample)) > 100)
            lastSound = i;
    }
    EXPECT_GT(peak, 3000) << "audible";
    EXPECT_LT(peak, 16000) << "well below full scale";
    EXPECT_EQ(static_cast<std::int16_t>(test::le(wave, 44, 2)), 0) << "no click at the start";
    // 0.004 * 44100 is 176.4, cast down to 176, so the last sample above 100 must have an index
    // below 176.
    EXPECT_LT(lastSound, static_cast<std::size_t>(0.004 * 44100)) << "a tick, not a beep";
}

} // namespace
} // namespace krn
