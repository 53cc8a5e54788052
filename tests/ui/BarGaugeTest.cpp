/*
 * Checks that BarGauge clamps a value into its range and reports its share as a percent. It also
 * checks that the gauge paints that share of its inside. The widget is grabbed into an image, and
 * fill pixels are counted from the bar's start edge.
 */
#include "ui/BarGauge.h"

#include <QImage>
#include <gtest/gtest.h>

namespace krn {
namespace {

constexpr QRgb kFill = qRgb(200, 30, 30);

// Paints a gauge of a fixed size without text, so each pixel is either fill or background.
QImage paintGauge(BarGauge& gauge, QSize size) {
    // Text is turned off so no glyph covers the pixels counted.
    gauge.setShowText(false);
    gauge.setFillColour(QColor::fromRgb(kFill));
    gauge.resize(size);
    return gauge.grab().toImage();
}

struct LevelCase {
    Qt::Orientation orientation;
    int minimum;
    int maximum;
    int value;
    // `shownValue` is the value after clamping, and `percent` is its share of the range.
    int shownValue;
    int percent;
};

class BarGaugeLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(BarGaugeLevel, ValueIsClampedAndItsShareFillsTheBarFromItsStart) {
    const LevelCase& c = GetParam();
    BarGauge gauge(c.orientation);
    gauge.setRange(c.minimum, c.maximum);
    gauge.setValue(c.value);
    EXPECT_EQ(gauge.value(), c.shownValue);
    EXPECT_EQ(gauge.percent(), c.percent);

    // 102 px with a 1 px frame leaves 100 px inside: one pixel per percent.
    const bool vertical = c.orientation == Qt::Vertical;
    const QImage image = paintGauge(gauge, vertical ? QSize(30, 102) : QSize(102, 30));
    int filled = 0;
    // Vertical bars fill from the bottom, so i = 1 is row 100, the lowest row inside the frame.
    // The count stops at the first non-fill pixel, so only an unbroken run from the start counts.
    for (int i = 1; i <= 100; ++i) {
        const QPoint at = vertical ? QPoint(15, 101 - i) : QPoint(i, 15);
        if (image.pixel(at) == kFill)
            ++filled;
        else
            break;
    }
    EXPECT_EQ(filled, c.percent);
}

// Worked shares: 600 in 0..1200 is 50, and 0 in -100..100 is 50. Values past either end clamp, and
// a range with equal ends expects 51 and a full bar.
INSTANTIATE_TEST_SUITE_P(Levels, BarGaugeLevel,
                         ::testing::Values(LevelCase{Qt::Vertical, 0, 100, 0, 0, 0},
                                           LevelCase{Qt::Vertical, 0, 100, 37, 37, 37},
                                           LevelCase{Qt::Vertical, 0, 100, 100, 100, 100},
                                           LevelCase{Qt::Vertical, 0, 100, 140, 100, 100},
                                           LevelCase{Qt::Horizontal, 0, 100, -5, 0, 0},
                                           LevelCase{Qt::Horizontal, 0, 1200, 600, 600, 50},
                                           LevelCase{Qt::Horizontal, -100, 100, 0, 0, 50},
                                           LevelCase{Qt::Horizontal, 50, 50, 70, 51, 100}));

TEST(BarGauge, NarrowingTheRangeClampsTheValueAlreadyShown) {
    BarGauge gauge(Qt::Horizontal);
    gauge.setValue(90);
    // setRange clamps the value already set: 90 becomes 60, the new maximum, so the bar is full.
    gauge.setRange(0, 60);
    EXPECT_EQ(gauge.value(), 60);
    EXPECT_EQ(gauge.percent(), 100);
}

} // namespace
} // namespace krn
