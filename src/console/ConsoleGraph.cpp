/*
 * Draws and zooms the selected layer's profile for both consoles. The view lives in the shared
 * ConsoleModel graph, so a zoom made on one console shows on the other, and each call first checks
 * that a layer is selected.
 */
#include "console/ConsoleGraph.h"

#include "run/RunOnGraph.h"
#include "run/profile/PlotFrame.h"

namespace krn {

ConsoleGraph::ConsoleGraph(ConsoleModel& model, const FurnaceView& furnace)
    : m_model(model)
    , m_furnace(furnace) {}

bool ConsoleGraph::hasLayer() const {
    return m_model.programs.layerSelected();
}

void ConsoleGraph::showFullView() {
    // The full view is scaled with the run's zone delta as well as with the layer.
    if (hasLayer())
        TotalScale(m_model.graph, m_model.programs.currentLayer(), m_furnace.run().zoneDelta);
}

void ConsoleGraph::zoomAt(const ProfileCanvas& canvas, const TextMetrics& metrics,
                          ZoomDirection direction, Point click) {
    if (!hasLayer())
        return;
    GraphView& view = m_model.graph;
    // The frame is rebuilt from the canvas size and its text-dependent left margin, so the click
    // maps onto the axes the canvas was drawn with.
    const PlotFrame frame = plotFrame(canvas.size, leftMargin(canvas.margin, metrics), view);
    zoom(view, frame, direction, click);
}

std::optional<ProfilePicture> ConsoleGraph::picture(const ProfileCanvas& canvas,
                                                    const TextMetrics& metrics,
                                                    std::optional<Point> pointer) const {
    if (!hasLayer())
        return std::nullopt;
    const ProgParam& layer = m_model.programs.currentLayer();
    return drawProfile(layer, m_model.graph, runOnGraph(layer, m_furnace.run(), m_furnace.status()),
                       canvas, metrics, pointer);
}

} // namespace krn
