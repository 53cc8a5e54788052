/*
 * Checks runOnGraph, which builds the ProfileRun the graph draws from a layer, the console's
 * RunState and the furnace status. One table-driven test varies the layer kind and the run flags.
 * It expects the status's zone, zone time and temperature as progress only when the running kind
 * matches the layer. The other test checks that the zone deltas, the recorded samples and the
 * vacuum values come straight from the run.
 */
#include "run/RunOnGraph.h"

#include "support/ShortLayers.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

struct ProgressCase {
    const char* name;
    bool pressingLayer;
    std::uint8_t runFlags;
    bool progressShown;
};

// The grey belongs to the layer of the kind that runs: a pressing layer chosen during a firing
// shows no progress, and nothing shows between runs.
const ProgressCase progressCases[] = {
    {"firing layer, firing runs", false, FiringRun, true},
    {"firing layer, cyclic firing runs", false, FiringRun | CyclicRun, true},
    {"pressing layer, pressing runs", true, PressingRun, true},
    {"firing layer, pressing runs", false, PressingRun, false},
    {"pressing layer, firing runs", true, FiringRun, false},
    {"firing layer, nothing runs", false, 0, false},
    {"only the end sound waits", false, EndSoundPending, false},
};

TEST(RunOnGraphTest, theFurnacesProgressShowsOnTheLayerOfTheKindThatRuns) {
    FurnaceStatus status;
    status.zone = 7;
    status.zoneTime = 42;
    status.temperature = 812;
    for (const ProgressCase& c : progressCases) {
        SCOPED_TRACE(c.name);
        RunState run;
        run.runFlags = c.runFlags;
        const ProfileRun onGraph =
            runOnGraph(c.pressingLayer ? test::shortPressing() : test::shortFiring(), run, status);
        // ASSERT inside the loop stops at the first case whose progress presence is wrong;
        // SCOPED_TRACE names that case.
        ASSERT_EQ(onGraph.progress.has_value(), c.progressShown);
        if (c.progressShown) {
            EXPECT_EQ(onGraph.progress->zone, 7);
            EXPECT_EQ(onGraph.progress->zoneTime, 42);
            EXPECT_EQ(onGraph.progress->temperature, 812);
        }
    }
}

TEST(RunOnGraphTest, theRecordedCurveAndZoneDeltasAreTheRunsOwn) {
    RunState run;
    run.zoneDelta = {3, -2, 0, 0, 0, 0, 0, 0, 9};
    run.samples.append(3, 30, 0);
    run.samples.append(4, 35, 12);

    // The status is default and no run flag is set, so the deltas and the curve are expected to
    // come through whether or not anything runs.
    const ProfileRun onGraph = runOnGraph(test::shortFiring(), run, FurnaceStatus{});

    EXPECT_EQ(onGraph.zoneDelta, run.zoneDelta);
    ASSERT_EQ(onGraph.samples.size(), 2U);
    // The sample is built from the first two append arguments only; the third (12) shows up in the
    // vacuum list instead.
    EXPECT_EQ(onGraph.samples[1], TelemetrySamples::sample(4, 35));
    ASSERT_EQ(onGraph.vacuum.size(), 2U);
    EXPECT_EQ(onGraph.vacuum[1], 12);
}

} // namespace
} // namespace krn
