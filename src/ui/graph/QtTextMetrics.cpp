/*
 * Supplies the graph's font and measures text width and line height with Qt's font metrics for the
 * graph's layout code.
 */
#include "ui/graph/QtTextMetrics.h"

#include "ui/QtText.h"

#include <QGuiApplication>

namespace krn {

QFont graphFont() {
    QFont font = QGuiApplication::font();
    font.setPointSize(8);
    return font;
}

TextSize QtTextMetrics::measure(std::string_view text) const {
    return {m_metrics.horizontalAdvance(qtext(text)), m_metrics.height()};
}

} // namespace krn
