/*
 * Paints the label's text itself in at most kLines lines, wrapping it with QTextLayout and eliding
 * the last line. The size hints ask for the height of those lines but allow any width down to one
 * pixel.
 */
#include "ui/NameLabel.h"

#include <QPainter>
#include <QTextLayout>

namespace krn {

NameLabel::NameLabel(QWidget* parent)
    : QLabel(parent) {
    setMinimumWidth(1);
}

void NameLabel::setName(const QString& name) {
    setText(name);
    setToolTip(name);
    updateGeometry();
    update();
}

QSize NameLabel::sizeHint() const {
    // The preferred width spreads the text's one-line width over the lines: a 300-pixel name asks
    // for 300 / 2 + 1 = 151 pixels.
    return {fontMetrics().horizontalAdvance(text()) / kLines + 1,
            fontMetrics().lineSpacing() * kLines};
}

QSize NameLabel::minimumSizeHint() const {
    return {1, fontMetrics().lineSpacing() * kLines};
}

void NameLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect();
    const QFontMetrics metrics = fontMetrics();
    QTextLayout layout(text(), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int y = area.top();
    for (int line = 0; line < kLines; ++line) {
        QTextLine textLine = layout.createLine();
        // Short text runs out of lines early, and then the remaining lines stay empty.
        if (!textLine.isValid())
            break;
        textLine.setLineWidth(area.width());
        const QString lineText = text().mid(textLine.textStart(), textLine.textLength());
        const bool last = line == kLines - 1;
        // Only the last line can be cut. When text remains after it, the rest of the text from
        // that line's start is elided to the width, so the line ends in an ellipsis.
        const bool cut = last && textLine.textStart() + textLine.textLength() < text().size();
        const QString shown =
            cut ? metrics.elidedText(text().mid(textLine.textStart()), Qt::ElideRight, area.width())
                : lineText.trimmed();
        painter.drawText(area.left(), y + metrics.ascent(), shown);
        y += metrics.lineSpacing();
    }
    layout.endLayout();
}

} // namespace krn
