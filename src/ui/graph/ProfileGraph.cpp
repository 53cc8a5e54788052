/*
 * Draws the shared ConsoleGraph's picture into a Qt widget and turns pointer input into read-out
 * positions and zooms. Every paint fills the background, asks the graph for a picture at the
 * widget's size with the graph font's metrics and the current pointer, and plays its display list;
 * without a picture only the background stays. Mouse moves and touch presses store the pointer
 * only while the graph has a layer and schedule a repaint, and leaving the widget or lifting a
 * finger clears it. A left click while the zoom callback names a direction zooms the graph at that
 * point and emits windowChanged.
 */
#include "ui/graph/ProfileGraph.h"

#include "ui/graph/DisplayListPainter.h"
#include "ui/graph/QtTextMetrics.h"

#include <QMouseEvent>
#include <QPainter>

namespace krn {

ProfileGraph::ProfileGraph(ConsoleGraph& graph, MarginRule margin,
                           std::function<std::optional<ZoomDirection>()> zoomMode, QWidget* parent)
    : QWidget(parent)
    , m_graph(graph)
    , m_margin(margin)
    , m_zoomMode(std::move(zoomMode)) {
    // Tracking lets move events arrive with no button down, so the read-out follows a hovering
    // pointer.
    setMouseTracking(true);
    // paintGraph fills the whole rectangle first, so Qt may skip erasing the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProfileGraph::paintGraph(QPainter& painter, QSize size, std::optional<Point> pointer) const {
    painter.fillRect(QRect(QPoint(0, 0), size), palette().color(QPalette::Button));
    const QFont font = graphFont();
    const QtTextMetrics metrics(font);
    const auto picture = m_graph.picture(canvas(size), metrics, pointer);
    if (!picture)
        return;
    painter.setFont(font);
    paintDisplayList(painter, picture->display);
}

void ProfileGraph::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    paintGraph(painter, size(), m_pointer);
}

namespace {

bool fromTouch(const QMouseEvent& event) {
    return event.deviceType() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

void ProfileGraph::showReadoutAt(const QMouseEvent& event) {
    if (!m_graph.hasLayer())
        return;
    const QPoint at = event.position().toPoint();
    m_pointer = Point{at.x(), at.y()};
    update();
}

void ProfileGraph::hideReadout() {
    if (!m_pointer)
        return;
    m_pointer.reset();
    update();
}

// The read-out follows the pointer; the cross tells that a click zooms.
void ProfileGraph::mouseMoveEvent(QMouseEvent* event) {
    setCursor(m_zoomMode() ? Qt::CrossCursor : Qt::ArrowCursor);
    showReadoutAt(*event);
}

// A finger shows the read-out where it touches and takes it away when it lifts.
void ProfileGraph::mouseReleaseEvent(QMouseEvent* event) {
    if (fromTouch(*event))
        hideReadout();
}

void ProfileGraph::mousePressEvent(QMouseEvent* event) {
    if (fromTouch(*event))
        showReadoutAt(*event);
    const auto direction = m_zoomMode();
    // A touch press has already placed the read-out above; only a left click in zoom mode on a
    // graph with a layer goes on to zoom.
    if (event->button() != Qt::LeftButton || !direction || !m_graph.hasLayer())
        return;
    const QPoint at = event->position().toPoint();
    const QtTextMetrics metrics(graphFont());
    m_graph.zoomAt(canvas(size()), metrics, *direction, {at.x(), at.y()});
    emit windowChanged();
}

void ProfileGraph::leaveEvent(QEvent* /*event*/) {
    hideReadout();
}

} // namespace krn
