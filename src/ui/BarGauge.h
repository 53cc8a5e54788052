#pragma once

#include <QColor>
#include <QWidget>

namespace krn {

// A level bar for a furnace reading (chamber temperature, vacuum): a frame filled from its
// bottom (vertical) or its left (horizontal) by the value's share of the range, with the share
// written in the middle as "NN%". It only paints; whoever owns it sets the value.
class BarGauge : public QWidget {
    Q_OBJECT

public:
    explicit BarGauge(Qt::Orientation orientation, QWidget* parent = nullptr);

    // An empty or inverted range is taken as [minimum, minimum + 1] so the share stays defined.
    void setRange(int minimum, int maximum);
    // Values outside the range are shown at its nearest end.
    void setValue(int value);
    void setFillColour(const QColor& colour);
    void setShowText(bool show);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int value() const { return m_value; }
    Qt::Orientation orientation() const { return m_orientation; }
    QColor fillColour() const { return m_fill; }
    // The filled share of the range, 0 to 100, rounded down as the text shows it.
    int percent() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect filledRect(const QRect& inside) const;

    Qt::Orientation m_orientation;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_value = 0;
    QColor m_fill{0x1f, 0x6f, 0xb2};
    bool m_showText = true;
};

} // namespace krn
