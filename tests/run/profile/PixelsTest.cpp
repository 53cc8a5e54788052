/*
 * Tests the geometry helpers: cutting a segment to a rectangle while keeping its slope, splitting
 * a polyline into runs that stay inside, and turning coordinates into integer pixels.
 */
#include "run/profile/Pixels.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace krn {
namespace {

// A 100 by 50 clip from the origin. Its edges count as inside, as the edge and level cases show.
constexpr RectF kClip{0, 0, 100, 50};

TEST(PixelsTest, aSegmentIsCutAtTheClipWithItsSlopeKept) {
    struct Case {
        std::string name;
        PointF a, b;
        std::optional<std::pair<PointF, PointF>> part;
    };
    const Case cases[] = {
        {"inside", {10, 10}, {90, 40}, std::pair{PointF{10, 10}, PointF{90, 40}}},
        {"across", {-100, 25}, {200, 25}, std::pair{PointF{0, 25}, PointF{100, 25}}},
        // Steep: y = 2x - 100 from (-1000, -2100) to (1000, 1900).
        {"steep, far off both ways",
         {-1000, -2100},
         {1000, 1900},
         std::pair{PointF{50, 0}, PointF{75, 50}}},
        {"beside", {-10, 0}, {-1, 50}, std::nullopt},
        {"above, level", {0, -1}, {100, -1}, std::nullopt},
        {"on the edge", {0, 50}, {100, 50}, std::pair{PointF{0, 50}, PointF{100, 50}}},
        {"a point inside", {5, 5}, {5, 5}, std::pair{PointF{5, 5}, PointF{5, 5}}},
    };
    for (const Case& c : cases) {
        // Gives the part of the segment inside the clip, or nullopt when none of it is.
        const auto part = clipSegment(c.a, c.b, kClip);
        ASSERT_EQ(part.has_value(), c.part.has_value()) << c.name;
        if (!part)
            continue;
        EXPECT_NEAR(part->first.x, c.part->first.x, 1e-9) << c.name;
        EXPECT_NEAR(part->first.y, c.part->first.y, 1e-9) << c.name;
        EXPECT_NEAR(part->second.x, c.part->second.x, 1e-9) << c.name;
        EXPECT_NEAR(part->second.y, c.part->second.y, 1e-9) << c.name;
    }
}

TEST(PixelsTest, aPolylineLeavingTheClipBreaksIntoRuns) {
    // The line leaves through y 50 going down to (20, 100) and comes back at (30, 50). The part
    // outside is dropped, so two runs remain.
    const PointF points[] = {{10, 10}, {20, 10}, {20, 100}, {30, 100}, {30, 20}, {40, 20}};
    const std::vector<std::vector<PointF>> runs = clipPolyline(points, kClip);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], (std::vector<PointF>{{10, 10}, {20, 10}, {20, 50}}));
    EXPECT_EQ(runs[1], (std::vector<PointF>{{30, 50}, {30, 20}, {40, 20}}));
    // A single point makes no segment, so it gives no run.
    EXPECT_TRUE(clipPolyline(std::span<const PointF>(points, 1), kClip).empty());
}

// Values are truncated toward zero, held to plus or minus 2 to the 24th, and NaN becomes 0.
TEST(PixelsTest, aPixelIsTruncatedAndNeverOverflows) {
    EXPECT_EQ(pixel(12.9), 12);
    EXPECT_EQ(pixel(-12.9), -12);
    EXPECT_EQ(pixel(PointF{327.49, 91.5}), (Point{327, 91}));
    EXPECT_EQ(pixel(1e300), 1 << 24);
    EXPECT_EQ(pixel(-1e300), -(1 << 24));
    EXPECT_EQ(pixel(std::numeric_limits<double>::infinity()), 1 << 24);
    EXPECT_EQ(pixel(std::nan("")), 0);
}

} // namespace
} // namespace krn
