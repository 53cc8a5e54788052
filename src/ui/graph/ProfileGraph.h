#pragma once

#include "console/ConsoleGraph.h"

#include <QWidget>
#include <functional>
#include <optional>

class QPainter;

namespace krn {

// A canvas of the thermo-profile graph (`pbGraph`, and the quick console's): the picture of the
// shared graph at the canvas's size. Moving the pointer over it shows the read-out; a click with a
// zoom button down zooms around the clicked point. Without a layer it shows only its background.
class ProfileGraph : public QWidget {
    Q_OBJECT
public:
    // `zoomMode`: the zoom button that is down, if any.
    ProfileGraph(ConsoleGraph& graph, MarginRule margin,
                 std::function<std::optional<ZoomDirection>()> zoomMode, QWidget* parent = nullptr);

    // The graph on `painter` at `size`: the background, and with a layer its picture with the
    // read-out at `pointer` (none for a report's capture).
    void paintGraph(QPainter& painter, QSize size, std::optional<Point> pointer) const;
    // Where the read-out is drawn; none while the pointer is off the canvas.
    std::optional<Point> pointer() const { return m_pointer; }

signals:
    // A zoom changed the shared window: every canvas shows it.
    void windowChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    ProfileCanvas canvas(QSize size) const { return {{size.width(), size.height()}, m_margin}; }
    void showReadoutAt(const QMouseEvent& event);
    void hideReadout();

    ConsoleGraph& m_graph;
    MarginRule m_margin;
    std::function<std::optional<ZoomDirection>()> m_zoomMode;
    std::optional<Point> m_pointer;
};

} // namespace krn
