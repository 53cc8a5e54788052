/*
 * Each primitive of a display list is drawn in order with a QPainter, so later ones cover earlier
 * ones. std::visit sends each primitive to the PrimitivePainter overload for its type. Each
 * overload sets the antialiasing, pen and brush it needs and then draws. paintDisplayList saves
 * and restores the painter around the whole list, so the caller gets its painter state back.
 */
#include "ui/graph/DisplayListPainter.h"

#include "ui/QtText.h"

#include <QPainter>
#include <QPointF>
#include <QPolygon>
#include <QPolygonF>
#include <variant>

namespace krn {

namespace {

// QColor::fromRgb with a QRgb ignores the alpha byte, so every colour comes out opaque.
QColor qcolour(Colour colour) {
    return QColor::fromRgb(colour.rgb);
}

QRect qrect(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// One pixel lines are drawn on the pixel grid as the geometry gives them; the thick profile line
// and the round shapes are smoothed.
class PrimitivePainter {
public:
    explicit PrimitivePainter(QPainter& painter)
        : m_painter(painter) {}

    void operator()(const FillRect& fill) const {
        m_painter.fillRect(qrect(fill.rect), qcolour(fill.colour));
    }

    void operator()(const Polyline& line) const {
        QPolygonF points;
        points.reserve(static_cast<qsizetype>(line.points.size()));
        for (const PointF& point : line.points)
            points.append(QPointF(point.x, point.y));
        // A line of width 1 stays sharp on the pixel grid, while width 2 or more is smoothed.
        m_painter.setRenderHint(QPainter::Antialiasing, line.width > 1);
        m_painter.setPen(
            QPen(qcolour(line.colour), line.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_painter.drawPolyline(points);
    }

    void operator()(const Polygon& polygon) const {
        QPolygon corners;
        corners.reserve(static_cast<qsizetype>(polygon.corners.size()));
        for (const Point& corner : polygon.corners)
            corners.append(QPoint(corner.x, corner.y));
        outlined(polygon.fill, polygon.outline, false);
        m_painter.drawPolygon(corners);
    }

    // The radius is truncated to an integer: a diameter of 7 gives radius 3, so the circle spans 6
    // pixels plus its outline.
    void operator()(const Circle& circle) const {
        outlined(circle.fill, circle.outline, true);
        const int radius = circle.diameter / 2;
        m_painter.drawEllipse(QPoint(circle.centre.x, circle.centre.y), radius, radius);
    }

    // Text uses only the pen colour and is centred in its box.
    void operator()(const Text& text) const {
        m_painter.setPen(qcolour(text.colour));
        m_painter.drawText(qrect(text.box), Qt::AlignCenter, qtext(text.text));
    }

    // The text box is anchored at the shape's textAt corner and sized by textSize, so the text is
    // centred in that area and not in the whole polygon.
    void operator()(const Label& label) const {
        QPolygon corners;
        for (const Point& corner : label.shape.corners)
            corners.append(QPoint(corner.x, corner.y));
        outlined(label.fill, label.outline, false);
        m_painter.drawPolygon(corners);
        m_painter.setPen(qcolour(label.textColour));
        const QRect box(label.shape.textAt.x, label.shape.textAt.y, label.textSize.width,
                        label.textSize.height);
        m_painter.drawText(box, Qt::AlignCenter, qtext(label.text));
    }

private:
    // The outline pen is always 1 pixel wide. The brush set here stays for later primitives, but
    // polylines and text draw with the pen only.
    void outlined(Colour fill, Colour outline, bool smooth) const {
        m_painter.setRenderHint(QPainter::Antialiasing, smooth);
        m_painter.setPen(QPen(qcolour(outline), 1));
        m_painter.setBrush(qcolour(fill));
    }

    QPainter& m_painter;
};

} // namespace

void paintDisplayList(QPainter& painter, const DisplayList& display) {
    // save and restore keep the antialiasing, pen and brush changes inside this list.
    painter.save();
    const PrimitivePainter paint(painter);
    for (const Primitive& primitive : display)
        std::visit(paint, primitive);
    painter.restore();
}

} // namespace krn
