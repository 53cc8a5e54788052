/*
 * Each console icon is drawn as vector strokes on a 24-unit grid and rendered into pixmaps at run
 * time. consoleIcon asks render for five sizes, each in a normal and a disabled form. render gives
 * every pixmap a fresh transparent canvas and a painter scaled so the grid fills it, with the ink
 * pen and no brush as defaults, and with reduced opacity for the disabled form. It then calls
 * draw, which picks the shape helper for the kind. Helpers work in grid units and may change the
 * pen, brush or font, but that state lives only as long as that one pixmap's painter.
 */
#include "ui/ToolbarIcons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace krn {

namespace {

// Icons are drawn on a 24 x 24 grid.
constexpr int kGridSize = 24;
// The shared palette. ink is the default stroke that render sets. go fills the start triangle,
// halt fills the stop square and the thermometer's bulb, and warm outlines the flame.
const QColor ink(0x24, 0x55, 0x7a);
const QColor go(0x2e, 0x9d, 0x5b);
const QColor halt(0xd0, 0x45, 0x3a);
const QColor warm(0xe0, 0x78, 0x2f);

// The width is in grid units, so it scales with the pixmap: 1.8 * 48 / 24 = 3.6 pixels at size 48.
// Round caps and joins keep line ends and corners soft at every size.
QPen linePen(const QColor& colour) {
    return QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The back panel and its tab form an open path that ends where the flap's top edge begins (y 11).
// The flap is a closed slanted outline in front of it.
void folder(QPainter& p) {
    QPainterPath path;
    path.moveTo(3, 18.5);
    path.lineTo(3, 6);
    path.lineTo(9, 6);
    path.lineTo(11, 8);
    path.lineTo(19, 8);
    path.lineTo(19, 11);
    p.drawPath(path);
    QPainterPath flap;
    flap.moveTo(3, 18.5);
    flap.lineTo(6, 11);
    flap.lineTo(21.5, 11);
    flap.lineTo(18.5, 18.5);
    flap.closeSubpath();
    p.drawPath(flap);
}

// Two strokes, each 2 * half long, crossing at centre. For AddFile this is (17.5, 5) with half 3,
// so the plus spans x 14.5 to 20.5 over the folder's top right.
void plus(QPainter& p, QPointF centre, double half) {
    p.drawLine(centre - QPointF(half, 0), centre + QPointF(half, 0));
    p.drawLine(centre - QPointF(0, half), centre + QPointF(0, half));
}

// The body has its top right corner cut off, from (16.5, 4) to (20, 7.5). It also gets a shutter
// rectangle at the top edge and a rounded label at the bottom edge.
void floppy(QPainter& p) {
    QPainterPath body;
    body.moveTo(4, 4);
    body.lineTo(16.5, 4);
    body.lineTo(20, 7.5);
    body.lineTo(20, 20);
    body.lineTo(4, 20);
    body.closeSubpath();
    p.drawPath(body);
    p.drawRect(QRectF(8, 4, 7, 4.5));
    p.drawRoundedRect(QRectF(7, 13, 10, 7), 1, 1);
}

// The pen and the brush share one colour, so the rounded joins of the stroke soften the corners of
// the filled triangle.
void triangle(QPainter& p) {
    p.setPen(linePen(go));
    p.setBrush(go);
    const QPointF points[] = {{7, 4.5}, {19.5, 12}, {7, 19.5}};
    p.drawPolygon(points, 3);
}

void square(QPainter& p) {
    p.setPen(linePen(halt));
    p.setBrush(halt);
    p.drawRoundedRect(QRectF(5.5, 5.5, 13, 13), 2, 2);
}

void door(QPainter& p) {
    QPainterPath frame;
    frame.moveTo(13, 7);
    frame.lineTo(13, 4);
    frame.lineTo(4, 4);
    frame.lineTo(4, 20);
    frame.lineTo(13, 20);
    frame.lineTo(13, 17);
    p.drawPath(frame);
    p.drawLine(QPointF(9, 12), QPointF(20.5, 12));
    p.drawLine(QPointF(17, 8.5), QPointF(20.5, 12));
    p.drawLine(QPointF(17, 15.5), QPointF(20.5, 12));
}

// arcTo starts at 180 degrees and sweeps -180, so it runs clockwise over the top from (10, 5) to
// (14, 5) and rounds off the stem. The later bulb and column are fills only, because the pen is
// set to NoPen.
void thermometer(QPainter& p) {
    QPainterPath stem;
    stem.moveTo(10, 14);
    stem.lineTo(10, 5);
    stem.arcTo(QRectF(10, 3, 4, 4), 180, -180);
    stem.lineTo(14, 14);
    p.drawPath(stem);
    p.drawEllipse(QPointF(12, 17), 3.6, 3.6);
    p.setBrush(halt);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(12, 17), 2, 2);
    p.drawRect(QRectF(11.2, 9, 1.6, 7));
}

// Arc angles are in 1/16 degree, so this draws from 20 to 160 degrees of a circle centred at (12,
// 14). The needle and the filled hub share that centre.
void gauge(QPainter& p) {
    p.drawArc(QRectF(3, 5, 18, 18), 20 * 16, 140 * 16);
    p.drawLine(QPointF(12, 14), QPointF(16.5, 8.5));
    p.setBrush(ink);
    p.drawEllipse(QPointF(12, 14), 1.6, 1.6);
    p.drawLine(QPointF(4.5, 19.5), QPointF(19.5, 19.5));
}

// The chamber closes by lifting the table and opens by lowering it.
void tableArrow(QPainter& p, bool up) {
    // For up, the tip is at y 5, the wings sit 4.5 below it at y 9.5 and the bar lies under the
    // tail at y 20.5. Down mirrors this: tip at 19, wings at 14.5, bar at 3.5.
    const double tip = up ? 5 : 19;
    const double tail = up ? 17 : 7;
    p.drawLine(QPointF(12, tail), QPointF(12, tip));
    p.drawLine(QPointF(7.5, tip + (up ? 4.5 : -4.5)), QPointF(12, tip));
    p.drawLine(QPointF(16.5, tip + (up ? 4.5 : -4.5)), QPointF(12, tip));
    const double bar = up ? 20.5 : 3.5;
    p.drawLine(QPointF(5, bar), QPointF(19, bar));
}

// The arc starts at 60 degrees and sweeps 290, leaving a 70 degree gap at the upper right. The two
// strokes meeting at (16.5, 7) form the arrowhead beside that gap.
void circularArrow(QPainter& p) {
    p.drawArc(QRectF(5, 5, 14, 14), 60 * 16, 290 * 16);
    p.drawLine(QPointF(15.5, 3.5), QPointF(16.5, 7));
    p.drawLine(QPointF(16.5, 7), QPointF(12.8, 7.6));
}

// Only the pen changes here; render's empty brush stays. The last two curves turn inward and form
// the inner tongue that runs back up to the tip.
void flame(QPainter& p) {
    p.setPen(linePen(warm));
    QPainterPath path;
    path.moveTo(12, 3.5);
    path.cubicTo(13, 8, 18.5, 10, 18, 15);
    path.cubicTo(17.6, 18.6, 15, 20.5, 12, 20.5);
    path.cubicTo(9, 20.5, 6.2, 18.5, 6, 15);
    path.cubicTo(5.8, 12, 8, 10.5, 8.5, 8);
    path.cubicTo(10, 9.5, 10.5, 11, 10.5, 12.5);
    path.cubicTo(12.5, 10, 12.5, 6.5, 12, 3.5);
    p.drawPath(path);
}

// The brush is reset after the hub so the blades stay outlines. Each blade is drawn in coordinates
// moved to the centre and turned by 120 * blade. save and restore undo that each time; without
// them the turns would add up, and the third blade would end up at 360 degrees, on top of the
// first.
void fan(QPainter& p) {
    p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
    p.setBrush(ink);
    p.drawEllipse(QPointF(12, 12), 1.5, 1.5);
    p.setBrush(Qt::NoBrush);
    for (int blade = 0; blade < 3; ++blade) {
        p.save();
        p.translate(12, 12);
        p.rotate(120.0 * blade);
        QPainterPath path;
        path.moveTo(0, -1.5);
        path.cubicTo(1, -4, 4.5, -6, 2.5, -7);
        path.cubicTo(0.5, -7.5, -2.5, -5, 0, -1.5);
        p.drawPath(path);
        p.restore();
    }
}

// Text longer than two characters gets 8 units instead of 10; both callers pass three characters.
// The pixel size is in grid units, so it scales too. The text and the frame share one rectangle,
// so the text is centred inside the frame.
void lettering(QPainter& p, const QString& text) {
    QFont font;
    font.setPixelSize(text.size() > 2 ? 8 : 10);
    font.setBold(true);
    p.setFont(font);
    p.drawRoundedRect(QRectF(2.5, 5, 19, 14), 3, 3);
    p.drawText(QRectF(2.5, 5, 19, 14), Qt::AlignCenter, text);
}

// This is the one icon with its own fill colour. It ignores the ink pen and centres a white "?" in
// the circle's 20 x 20 bounds.
void questionMark(QPainter& p) {
    p.setBrush(QColor(0x1f, 0x6f, 0xb2));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(12, 12), 10, 10);
    QFont font;
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
}

// A magnifying glass, with a plus for zooming in or a minus for zooming out.
void magnifier(QPainter& p, bool in) {
    // The handle starts just outside the lens rim (10 + 6.5 * cos 45° ≈ 14.6). Every magnifier
    // gets the minus stroke; only zoom in adds the vertical one.
    p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
    p.drawLine(QPointF(14.8, 14.8), QPointF(20.5, 20.5));
    p.drawLine(QPointF(7, 10), QPointF(13, 10));
    if (in)
        p.drawLine(QPointF(10, 7), QPointF(10, 13));
}

// Four corners pointing outwards: the whole picture.
void corners(QPainter& p) {
    // The signs point every stroke from its corner toward the middle. For (20, 4), dx is -5 and dy
    // is +5, giving strokes to (15, 4), (20, 9) and (15, 9).
    for (const QPointF& corner : {QPointF(4, 4), QPointF(20, 4), QPointF(20, 20), QPointF(4, 20)}) {
        const double dx = corner.x() < 12 ? 5 : -5;
        const double dy = corner.y() < 12 ? 5 : -5;
        p.drawLine(corner, corner + QPointF(dx, 0));
        p.drawLine(corner, corner + QPointF(0, dy));
        p.drawLine(corner, corner + QPointF(dx, dy));
    }
}

// Every case returns the helper's void result and so ends the switch. AddFile is the one case that
// draws two shapes. A kind with no case leaves the pixmap transparent.
void draw(QPainter& p, ConsoleIcon kind) {
    switch (kind) {
    case ConsoleIcon::OpenFile:
        return folder(p);
    case ConsoleIcon::AddFile:
        folder(p);
        return plus(p, {17.5, 5}, 3);
    case ConsoleIcon::SaveFile:
        return floppy(p);
    case ConsoleIcon::Start:
        return triangle(p);
    case ConsoleIcon::Stop:
        return square(p);
    case ConsoleIcon::Exit:
        return door(p);
    case ConsoleIcon::Temperature:
        return thermometer(p);
    case ConsoleIcon::Pressure:
        return gauge(p);
    case ConsoleIcon::ChamberOpen:
        return tableArrow(p, false);
    case ConsoleIcon::ChamberClose:
        return tableArrow(p, true);
    case ConsoleIcon::Reset:
        return circularArrow(p);
    case ConsoleIcon::Heater:
        return flame(p);
    case ConsoleIcon::Pump:
        return fan(p);
    case ConsoleIcon::LettersInput:
        return lettering(p, QStringLiteral("Aa1"));
    case ConsoleIcon::DigitsInput:
        return lettering(p, QStringLiteral("123"));
    case ConsoleIcon::Help:
        return questionMark(p);
    case ConsoleIcon::ZoomIn:
        return magnifier(p, true);
    case ConsoleIcon::ZoomOut:
        return magnifier(p, false);
    case ConsoleIcon::FullView:
        return corners(p);
    }
}

QPixmap render(ConsoleIcon kind, int pixels, bool disabled) {
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // For 48 pixels the factor is 48 / 24 = 2, so grid point (12, 12) lands on pixel (24, 24).
    painter.scale(static_cast<double>(pixels) / kGridSize, static_cast<double>(pixels) / kGridSize);
    painter.setPen(linePen(ink));
    painter.setBrush(Qt::NoBrush);
    // The opacity also fades the colours that the helpers set themselves.
    if (disabled)
        painter.setOpacity(0.35);
    draw(painter, kind);
    return pixmap;
}

} // namespace

// The five sizes let QIcon pick the pixmap closest to each request. Each size gets its own faded
// disabled pixmap.
QIcon consoleIcon(ConsoleIcon kind) {
    QIcon icon;
    for (const int pixels : {24, 32, 48, 64, 96}) {
        icon.addPixmap(render(kind, pixels, false), QIcon::Normal);
        icon.addPixmap(render(kind, pixels, true), QIcon::Disabled);
    }
    return icon;
}

} // namespace krn
