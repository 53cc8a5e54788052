#pragma once

#include "console/ConsoleGraph.h"
#include "core/MessageCatalogue.h"

#include <QWidget>
#include <functional>
#include <optional>

class QToolButton;

namespace krn {

class ProfileGraph;

// The standard console's graph: the canvas `pbGraph` with the zoom buttons `sbZoomIn`,
// `sbZoomOut` and the full view `sbFullView` beside it. The buttons are offered while the
// telemetry view is on; at most one zoom button is down.
class GraphPanel : public QWidget {
    Q_OBJECT
public:
    GraphPanel(const MessageCatalogue& catalogue, ConsoleGraph& graph, std::function<void()> click,
               QWidget* parent = nullptr);

    void relabel();
    // Shows the buttons while the telemetry view is on; hiding them releases them.
    void refresh();
    // A mass choice resets the graph mode: no zoom button stays down.
    void releaseZoom();
    void sbFullViewClick();
    // The zoom button that is down, if any.
    std::optional<ZoomDirection> zoomMode() const;
    ProfileGraph& canvas() const { return *m_canvas; }

signals:
    // The shared window changed: every canvas shows it.
    void windowChanged();

private:
    QToolButton* addButton(const char* name, bool checkable);

    const MessageCatalogue& m_catalogue;
    ConsoleGraph& m_graph;
    std::function<void()> m_click;
    ProfileGraph* m_canvas = nullptr;
    QToolButton* m_zoomIn = nullptr;
    QToolButton* m_zoomOut = nullptr;
    QToolButton* m_fullView = nullptr;
};

} // namespace krn
