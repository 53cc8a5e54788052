/*
 * Builds what the graph shows of a run. Live progress is given only while a run of the layer's own
 * kind is flagged; the zone deltas and the recorded curve are copied every time.
 */
#include "run/RunOnGraph.h"

namespace krn {

ProfileRun runOnGraph(const ProgParam& layer, const RunState& run, const FurnaceStatus& status) {
    ProfileRun onGraph;
    if (run.has(layer.isPressing() ? PressingRun : FiringRun))
        onGraph.progress = RunProgress{
            .zone = status.zone, .zoneTime = status.zoneTime, .temperature = status.temperature};
    onGraph.zoneDelta = run.zoneDelta;
    onGraph.samples = run.samples.values();
    onGraph.vacuum = run.samples.vacuum();
    return onGraph;
}

} // namespace krn
