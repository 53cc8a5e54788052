/*
 * Lays out a one-page report from top to bottom on a paged device, then fits the graph into the
 * space left below the text. paintReport opens a QPainter on the device and hands it to a
 * PageWriter. The writer keeps a running vertical position, so each text line lands just below the
 * one before it. All sizes are fractions of the device's own width and height, so the same layout
 * scales to a printer or a PDF. The graph is first painted onto a white off-screen image, and that
 * image is stretched into the rectangle between the profile heading and the bottom margin.
 */
#include "ui/report/ReportPainter.h"

#include "ui/QtText.h"
#include "ui/report/WaitCursor.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>

namespace krn {

namespace {

// Point sizes of the page's lines.
constexpr int kTitleSize = 22;
constexpr int kFurnaceSize = 10;
constexpr int kHeadingSize = 18;
constexpr int kGroupTitleSize = 16;
constexpr int kGroupLineSize = 12;

// Positions and gaps as fractions of the page's width or height.
constexpr double kLeft = 0.1;
constexpr double kTitleTop = 0.04;
constexpr double kBlockGap = 0.01;
constexpr double kHeadingGap = 0.005;
constexpr double kProfileGap = 0.04;
constexpr double kGraphWidth = 0.8;
constexpr double kFiringBottom = 0.1;
constexpr double kPressingBottom = 0.2;
constexpr double kPenWidth = 0.001;

// Writes the lines down the page, each advancing the position by its own height.
class PageWriter {
public:
    // The position starts kTitleTop down the page: on a page 1000 units high, the first line
    // begins at 40.
    explicit PageWriter(QPainter& painter)
        : m_painter(painter)
        , m_width(painter.device()->width())
        , m_height(painter.device()->height())
        , m_y(kTitleTop * m_height) {}

    void centred(const std::string& text, int pointSize) { write(text, pointSize, true); }
    void left(const std::string& text, int pointSize) { write(text, pointSize, false); }
    void skip(double fraction) { m_y += fraction * m_height; }
    // Skips by the line height of the font at `pointSize`, so skipLines(1, kFurnaceSize) leaves
    // one empty line as tall as the furnace line.
    void skipLines(int lines, int pointSize) { m_y += lines * metrics(pointSize).height(); }

    // From the position to `bottom` of the page's height above its foot, at the text's left.
    QRectF below(double bottom) const {
        // The height runs from the current position to the graph's lower edge. For example, a page
        // height of 1000, `bottom` 0.2 and position 700 give 800 - 700 = 100. It goes negative
        // once the text has passed that edge, which paintReport checks before drawing.
        return {kLeft * m_width, m_y, kGraphWidth * m_width, (1.0 - bottom) * m_height - m_y};
    }
    int penWidth() const { return static_cast<int>(kPenWidth * m_width); }

private:
    QFontMetricsF metrics(int pointSize) const {
        return QFontMetricsF(reportFont(pointSize), m_painter.device());
    }
    void write(const std::string& text, int pointSize, bool centre) {
        const QFont font = reportFont(pointSize);
        const QFontMetricsF measure(font, m_painter.device());
        const QString line = qtext(text);
        const double x = centre ? (m_width - measure.horizontalAdvance(line)) / 2 : kLeft * m_width;
        m_painter.setFont(font);
        // drawText takes the baseline, so adding the ascent puts the top of the line at the
        // current position.
        m_painter.drawText(QPointF(x, m_y + measure.ascent()), line);
        m_y += measure.height();
    }

    QPainter& m_painter;
    double m_width;
    double m_height;
    double m_y;
};

// The graph as it is on screen, in the page's colours regardless of the printer's.
QImage graphPicture(const ReportGraph& graph) {
    // The image is filled with white first, so any area the graph's paint function leaves
    // untouched prints as white.
    QImage picture(graph.size, QImage::Format_RGB888);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    graph.paint(painter, graph.size);
    return picture;
}

} // namespace

QFont reportFont(int pointSize) {
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(pointSize);
    return font;
}

bool paintReport(QPagedPaintDevice& device, const ReportPage& page, const ReportGraph& graph) {
    // The guard stays alive until every return, including the early one when the painter cannot
    // begin.
    const WaitCursor wait;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PageWriter writer(painter);
    // The pen width is 0.001 of the page width, truncated to an int: a page 5000 units wide gives
    // 5.
    painter.setPen(QPen(Qt::black, writer.penWidth()));
    painter.setBrush(Qt::white);

    writer.centred(page.title, kTitleSize);
    writer.centred(page.furnaceLine, kFurnaceSize);
    writer.skipLines(1, kFurnaceSize);
    writer.left(page.userLine, kHeadingSize);
    writer.left(page.dateLine, kHeadingSize);
    writer.skip(kBlockGap);
    writer.left(page.massLine, kHeadingSize);
    writer.left(page.layerLine, kHeadingSize);
    writer.skip(kBlockGap);
    writer.left(page.parametersHeading, kHeadingSize);
    writer.skip(kHeadingGap);
    for (const ReportGroup& group : page.groups) {
        writer.left(group.title, kGroupTitleSize);
        writer.left(group.line, kGroupLineSize);
    }
    writer.skip(kProfileGap);
    writer.left(page.profileHeading, kHeadingSize);
    writer.skip(kHeadingGap);

    // A pressing report leaves 0.2 of the page height free below the graph, while a firing report
    // leaves 0.1.
    const QRectF place = writer.below(page.pressing ? kPressingBottom : kFiringBottom);
    // Nothing is drawn when the canvas has no size or when the text already reaches past the
    // graph's lower edge.
    if (!graph.size.isEmpty() && place.height() > 0)
        painter.drawImage(place, graphPicture(graph));
    // end() reports whether the page was finished, and that becomes the result.
    return painter.end();
}

} // namespace krn
