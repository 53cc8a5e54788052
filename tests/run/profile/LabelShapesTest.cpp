/*
 * Tests the outline shapes of axis labels and the texts they carry. A temperature box sits left of
 * the axis with its point on it. A time tab stands on the bottom with its point upward. Each shape
 * has seven corners plus the position its text starts at.
 */
#include "run/profile/LabelShapes.h"

#include <gtest/gtest.h>
#include <string>

namespace krn {
namespace {

TEST(LabelShapesTest, aTemperatureBoxPointsAtTheAxisFromTheLeft) {
    struct Case {
        int margin, y;
        TextSize text;
        LabelShape shape;
    };
    const Case cases[] = {
        // "930": w 21, h 13, hh 6, hh/2 3.
        {42,
         100,
         {21, 13},
         {{{{12, 108}, {36, 108}, {36, 103}, {42, 100}, {36, 97}, {36, 92}, {12, 92}}}, {14, 94}}},
        // Odd sizes: h 15 gives hh 7 and hh/2 3.
        {37,
         50,
         {29, 15},
         {{{{-2, 59}, {30, 59}, {30, 53}, {37, 50}, {30, 47}, {30, 41}, {-2, 41}}}, {0, 43}}},
    };
    for (const Case& c : cases) {
        const LabelShape shape = temperatureBox(c.margin, c.y, c.text);
        // Corner 3 is the point, the corner the readout test checks against the pointer.
        EXPECT_EQ(shape.corners, c.shape.corners) << c.margin;
        EXPECT_EQ(shape.textAt, c.shape.textAt) << c.margin;
    }
}

TEST(LabelShapesTest, aTimeTabStandsOnTheBottomAndPointsUp) {
    struct Case {
        int x;
        TextSize text;
        int pointHalf;
        LabelShape shape;
    };
    const Case cases[] = {
        // "4:10": w 28, hw 14; the point a = 6 high and 2·(6/2) wide.
        {200,
         {28, 13},
         6,
         {{{{216, 399}, {216, 384}, {203, 384}, {200, 380}, {197, 384}, {184, 384}, {184, 399}}},
          {186, 386}}},
        // w 35 gives hw 17; a = 7 gives a/2 = 3.
        {60,
         {35, 15},
         7,
         {{{{79, 399}, {79, 382}, {63, 382}, {60, 377}, {57, 382}, {41, 382}, {41, 399}}},
          {43, 384}}},
    };
    for (const Case& c : cases) {
        // The bottom is fixed at y 399 for both tabs, so each case varies only x, the text size
        // and the point's height.
        const LabelShape shape = timeTab(c.x, 399, c.text, c.pointHalf);
        EXPECT_EQ(shape.corners, c.shape.corners) << c.x;
        EXPECT_EQ(shape.textAt, c.shape.textAt) << c.x;
    }
}

TEST(LabelShapesTest, textsAreSignedDegreesAndMinutesWithTwoDigitSeconds) {
    EXPECT_EQ(temperatureText(930), "930");
    EXPECT_EQ(temperatureText(-7), "-7");
    EXPECT_EQ(temperatureText(0), "0");
    struct Case {
        std::int64_t seconds;
        std::string text;
    };
    // A negative time puts its sign before the minutes, and minutes never roll over into hours, so
    // 3600 s reads 60:00.
    const Case cases[] = {{0, "0:00"},     {9, "0:09"},   {250, "4:10"}, {3599, "59:59"},
                          {3600, "60:00"}, {-5, "-0:05"}, {-61, "-1:01"}};
    for (const Case& c : cases)
        EXPECT_EQ(timeText(c.seconds), c.text) << c.seconds;
}

} // namespace
} // namespace krn
