#pragma once

#include "run/profile/TextMetrics.h"

#include <QFont>
#include <QFontMetrics>

namespace krn {

// The graph's canvas font: the interface font at 8 points.
QFont graphFont();

// Text sizes in a Qt font, for the graph's margins and label boxes.
class QtTextMetrics final : public TextMetrics {
public:
    explicit QtTextMetrics(const QFont& font)
        : m_metrics(font) {}
    TextSize measure(std::string_view text) const override;

private:
    QFontMetrics m_metrics;
};

} // namespace krn
