#pragma once

#include "console/ConsoleModel.h"
#include "run/FurnaceView.h"
#include "run/profile/GraphZoom.h"
#include "run/profile/ProfilePicture.h"

#include <optional>

namespace krn {

// The graph both consoles draw: the selected layer in the shared window, with the furnace's
// progress while its program runs and, in the telemetry view, the run's recorded curve. Each
// canvas asks for its own picture; nothing of one paint is kept for the next.
class ConsoleGraph {
public:
    ConsoleGraph(ConsoleModel& model, const FurnaceView& furnace);

    // Nothing is drawn without a selected layer.
    bool hasLayer() const;
    bool telemetryView() const { return m_model.graph.telemetryView; }

    // The whole profile of the selected layer; nothing without one.
    void showFullView();
    // A click on a canvas with a zoom button down; nothing without a layer.
    void zoomAt(const ProfileCanvas& canvas, const TextMetrics& metrics, ZoomDirection direction,
                Point click);
    // The picture for a canvas, with the read-out at `pointer`; none without a layer.
    std::optional<ProfilePicture> picture(const ProfileCanvas& canvas, const TextMetrics& metrics,
                                          std::optional<Point> pointer) const;

private:
    ConsoleModel& m_model;
    const FurnaceView& m_furnace;
};

} // namespace krn
