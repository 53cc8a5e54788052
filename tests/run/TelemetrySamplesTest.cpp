/*
 * Checks TelemetrySamples, which packs each second's zone and temperature into one 16-bit sample
 * and keeps the polled vacuum in a parallel byte buffer; both buffers are capped at kLimit
 * entries.
 */
#include "run/TelemetrySamples.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace krn {
namespace {

TEST(TelemetrySamplesTest, aSampleHoldsTheZoneAboveTheTemperature) {
    struct Case {
        std::uint8_t zone;
        std::uint16_t temperature;
        std::uint16_t sample;
    };
    // For zone 11 at 500 °C the sample is 11·2048 + 500 = 23028: the zone takes the top five bits
    // and the temperature the low eleven.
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

// Filling to kLimit takes 65500 appends; past that, each append overwrites the last entry of both
// buffers and leaves the one before it untouched.
TEST(TelemetrySamplesTest, atTheLimitTheBuffersStopGrowingAndTheLastSampleIsReplaced) {
    TelemetrySamples samples;
    for (std::size_t second = 0; second < TelemetrySamples::kLimit; ++second)
        samples.append(12, static_cast<std::uint16_t>(second % 1200),
                       static_cast<std::uint8_t>(second % 101));
    ASSERT_EQ(samples.count(), 65500);
    const std::uint16_t beforeLast = samples.values()[TelemetrySamples::kLimit - 2];
    const std::uint8_t vacuumBeforeLast = samples.vacuum()[TelemetrySamples::kLimit - 2];

    samples.append(18, 300, 95);
    samples.append(19, 250, 97);

    EXPECT_EQ(samples.count(), 65500);
    EXPECT_EQ(samples.values().size(), TelemetrySamples::kLimit);
    EXPECT_EQ(samples.vacuum().size(), TelemetrySamples::kLimit);
    EXPECT_EQ(samples.values().back(), TelemetrySamples::sample(19, 250));
    EXPECT_EQ(samples.vacuum().back(), 97);
    EXPECT_EQ(samples.values()[TelemetrySamples::kLimit - 2], beforeLast);
    EXPECT_EQ(samples.vacuum()[TelemetrySamples::kLimit - 2], vacuumBeforeLast);

    // clear empties both buffers, so the next append counts as the first again.
    samples.clear();
    samples.append(3, 400, 0);
    EXPECT_EQ(samples.count(), 1);
    EXPECT_EQ(samples.values().front(), TelemetrySamples::sample(3, 400));
    EXPECT_EQ(samples.vacuum(), std::vector<std::uint8_t>{0});
}

// The data pointers must not move across kLimit + 10 appends, so the first append reserves room
// for the whole run and any view holding data() keeps seeing the same storage.
TEST(TelemetrySamplesTest, theFirstSampleTakesTheRunsRoomSoNoLaterSampleMovesTheCurve) {
    TelemetrySamples samples;
    samples.append(3, 20, 0);
    const std::uint16_t* values = samples.values().data();
    const std::uint8_t* vacuum = samples.vacuum().data();
    for (std::size_t second = 1; second < TelemetrySamples::kLimit + 10; ++second)
        samples.append(11, 800, 90);
    EXPECT_EQ(samples.values().data(), values);
    EXPECT_EQ(samples.vacuum().data(), vacuum);
}

} // namespace
} // namespace krn
