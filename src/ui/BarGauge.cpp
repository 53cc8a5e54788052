/*
 * Paints a framed bar whose fill is the value's share of the range, with an optional percentage
 * centred on it. setRange and setValue keep the value clamped into a range at least one wide, so
 * percent and filledRect can always divide by the span. Each setter asks for an update, and
 * paintEvent draws from the stored state alone.
 */
#include "ui/BarGauge.h"

#include <QPainter>
#include <algorithm>

namespace krn {

namespace {

constexpr int kThickness = 24;
constexpr int kLength = 120;
constexpr int kFrame = 1;

} // namespace

BarGauge::BarGauge(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent)
    , m_orientation(orientation) {
    setSizePolicy(orientation == Qt::Vertical
                      ? QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding)
                      : QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed));
}

void BarGauge::setRange(int minimum, int maximum) {
    m_minimum = minimum;
    // Forcing maximum above minimum keeps the span nonzero: setRange(50, 50) becomes [50, 51].
    m_maximum = std::max(maximum, minimum + 1);
    // Re-clamps the value already held, so it lies inside the new range.
    setValue(m_value);
}

void BarGauge::setValue(int value) {
    const int clamped = std::clamp(value, m_minimum, m_maximum);
    if (clamped == m_value)
        return;
    m_value = clamped;
    update();
}

void BarGauge::setFillColour(const QColor& colour) {
    m_fill = colour;
    update();
}

void BarGauge::setShowText(bool show) {
    m_showText = show;
    update();
}

int BarGauge::percent() const {
    const long long span = static_cast<long long>(m_maximum) - m_minimum;
    // Computed in long long so a span as wide as the whole int range cannot overflow; integer
    // division rounds down, so range 0..300 at value 200 gives 20000 / 300 = 66.
    return static_cast<int>((static_cast<long long>(m_value) - m_minimum) * 100 / span);
}

QSize BarGauge::sizeHint() const {
    return m_orientation == Qt::Vertical ? QSize(kThickness, kLength) : QSize(kLength, kThickness);
}

QSize BarGauge::minimumSizeHint() const {
    return m_orientation == Qt::Vertical ? QSize(kThickness, kThickness * 2)
                                         : QSize(kThickness * 2, kThickness);
}

QRect BarGauge::filledRect(const QRect& inside) const {
    const long long span = static_cast<long long>(m_maximum) - m_minimum;
    const long long share = static_cast<long long>(m_value) - m_minimum;
    if (m_orientation == Qt::Vertical) {
        // The fill's top is bottom() + 1 - height, so it grows up from the bottom edge: an inside
        // 100 px high, range 0..200 and value 50 give a 25 px fill.
        const int height = static_cast<int>(inside.height() * share / span);
        return {inside.left(), inside.bottom() + 1 - height, inside.width(), height};
    }
    const int width = static_cast<int>(inside.width() * share / span);
    return {inside.left(), inside.top(), width, inside.height()};
}

void BarGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect();
    painter.fillRect(outer, palette().color(QPalette::Mid));
    // The outer pixel on each side keeps the Mid colour and becomes the frame.
    const QRect inside = outer.adjusted(kFrame, kFrame, -kFrame, -kFrame);
    painter.fillRect(inside, palette().color(QPalette::Base));
    const QRect filled = filledRect(inside);
    painter.fillRect(filled, m_fill);
    if (!m_showText)
        return;
    QFont small = font();
    // Half the smaller inside side, kept between 8 and 14 px: a 24 px thick bar has a 22 px inside
    // and gets 11 px text.
    small.setPixelSize(std::clamp(std::min(inside.width(), inside.height()) / 2, 8, 14));
    painter.setFont(small);
    // The text is drawn twice, clipped to the empty and to the filled part, so it stays
    // readable where the bar crosses it.
    const QString text = QString::number(percent()) + '%';
    painter.setClipRect(inside);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(inside, Qt::AlignCenter, text);
    // The second pass is clipped to the fill, so only the part of the text over the bar takes the
    // contrasting colour.
    painter.setClipRect(filled);
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawText(inside, Qt::AlignCenter, text);
}

} // namespace krn
