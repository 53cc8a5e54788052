/*
 * Filters tooltip events for any widget it watches. A non-empty tooltip is shown at the event's
 * global position for kShownMs, wrapped to the width maxWidth returns at that moment. Other events
 * and empty tooltips pass on to Qt. showHintOf sends the same kind of event to a widget, placed at
 * its bottom edge.
 */
#include "ui/HintStyle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace krn {

namespace {

// A hint wider than `maxWidth` wraps at that width; a narrower one stays as it is.
QString wrappedHint(const QString& hint, int maxWidth) {
    const QFontMetrics metrics(QToolTip::font());
    // Rich text, a width of zero or less, or a hint that already fits is returned unchanged. Plain
    // text is escaped and put in a fixed-width table so that it wraps.
    if (maxWidth <= 0 || Qt::mightBeRichText(hint) || metrics.horizontalAdvance(hint) <= maxWidth)
        return hint;
    return QStringLiteral("<table width=\"%1\"><tr><td>%2</td></tr></table>")
        .arg(maxWidth)
        .arg(hint.toHtmlEscaped());
}

} // namespace

HintStyle::HintStyle(std::function<int()> maxWidth, QObject* parent)
    : QObject(parent)
    , m_maxWidth(std::move(maxWidth)) {
    QFont font = QToolTip::font();
    font.setPointSize(12);
    QToolTip::setFont(font);
}

bool HintStyle::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const QString hint = widget->toolTip();
    if (hint.isEmpty())
        return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), wrappedHint(hint, m_maxWidth()), widget, QRect(),
                       kShownMs);
    return true;
}

void showHintOf(QWidget& widget) {
    const QPoint below(0, widget.height());
    QHelpEvent help(QEvent::ToolTip, below, widget.mapToGlobal(below));
    QApplication::sendEvent(&widget, &help);
}

} // namespace krn
