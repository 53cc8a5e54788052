#include "run/TelemetrySamples.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace krn {
namespace {

TEST(TelemetrySamplesTest, aSampleHoldsTheZoneAboveTheTemperature) {
    struct Case {
        std::uint8_t zone;
        std::uint16_t temperature;
        std::uint16_t sample;
    };
    const Case cases[] = {
        {11, 500, 23028},
        {3, 0, 3 * 2048},
        {0, 2047, 2047},
        {31, 2047, 0xFFFF},
        // Readings beyond eleven bits are held at the hottest, so the zone stays as it was.
        {11, 2048, 11 * 2048 + 2047},
        {11, 2100, 11 * 2048 + 2047},
        {0, 0xFFFF, 2047},
    };
    for (const Case& c : cases) {
        const std::uint16_t sample = TelemetrySamples::sample(c.zone, c.temperature);
        EXPECT_EQ(sample, c.sample) << int{c.zone} << " " << c.temperature;
        EXPECT_EQ(sample >> 11, c.zone) << int{c.zone} << " " << c.temperature;
    }
}

TEST(TelemetrySamplesTest, atTheLimitTheBufferStopsGrowingAndTheLastSampleIsReplaced) {
    TelemetrySamples samples;
    for (std::size_t second = 0; second < TelemetrySamples::kLimit; ++second)
        samples.append(12, static_cast<std::uint16_t>(second % 1200));
    ASSERT_EQ(samples.count(), 65500);
    const std::uint16_t beforeLast = samples.values()[TelemetrySamples::kLimit - 2];

    samples.append(18, 300);
    samples.append(19, 250);

    EXPECT_EQ(samples.count(), 65500);
    EXPECT_EQ(samples.values().size(), TelemetrySamples::kLimit);
    EXPECT_EQ(samples.values().back(), TelemetrySamples::sample(19, 250));
    EXPECT_EQ(samples.values()[TelemetrySamples::kLimit - 2], beforeLast);

    samples.clear();
    samples.append(3, 400);
    EXPECT_EQ(samples.count(), 1);
    EXPECT_EQ(samples.values().front(), TelemetrySamples::sample(3, 400));
}

} // namespace
} // namespace krn
