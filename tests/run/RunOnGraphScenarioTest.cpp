#include "run/RunOnGraph.h"
#include "run/SecondCycle.h"
#include "run/ZoneTable.h"
#include "run/profile/GraphView.h"
#include "support/FurnaceSimRig.h"
#include "support/ShortLayers.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

using std::chrono::seconds;

struct GraphRun {
    const char* name;
    std::uint8_t modelCode;
    ProgParam layer;
};

const GraphRun graphRuns[] = {
    {"firing", 23, test::shortFiring()},
    {"pressing", 24, test::shortPressing()},
};

// A whole run on the simulator in virtual time, the graph drawn after every tick of the
// one-second cycle as the console draws it.
class RunOnGraphScenarioTest : public ::testing::TestWithParam<GraphRun> {
protected:
    RunOnGraphScenarioTest()
        : rig(test::unpacedSimulator(GetParam().modelCode)) {}

    void SetUp() override {
        rig.startUp();
        ASSERT_TRUE(rig.furnace.link().isOpen());
        rig.secondTimer.onTimeout = [this] {
            rig.furnace.Timer1secTimer();
            if (programRuns(run))
                drawTheSecond();
        };
        rig.secondTimer.start(SecondCycle::kInterval);
        rig.currentLayer = GetParam().layer;
        rig.furnace.starter().sbStartPrgClick();
        ASSERT_TRUE(programRuns(run));
    }

    ProfilePicture draw(const GraphView& view) const {
        return drawProfile(rig.currentLayer, view,
                           runOnGraph(rig.currentLayer, run, rig.furnace.status()),
                           {{1000, 400}, MarginRule::Standard}, metrics);
    }

    void drawTheSecond() {
        GraphView view;
        TotalScale(view, rig.currentLayer, run.zoneDelta);
        const ProfilePicture picture = draw(view);
        const std::uint8_t zone = rig.furnace.status().zone;
        if (!picture.progress)
            return;
        ++secondsWithProgress;
        const ProfileZone& greyEnd = picture.zones.at(picture.progress->zoneIndex);
        const bool drawnZone =
            std::any_of(picture.zones.begin(), picture.zones.end(), [zone](const ProfileZone& z) {
                return z.zone <= zone && zone <= z.lastZone;
            });
        if (drawnZone) {
            EXPECT_LE(greyEnd.zone, zone) << "at " << secondsWithProgress << " s";
            EXPECT_GE(greyEnd.lastZone, zone) << "at " << secondsWithProgress << " s";
        }
        EXPECT_GE(picture.progress->time, lastGreyTime) << "the grey went back in zone " << +zone;
        lastGreyTime = picture.progress->time;
        lastPicture = picture;
    }

    void runToTheEnd() {
        for (int second = 0; second < 3600 && programRuns(run); ++second)
            rig.runFor(seconds(1));
        ASSERT_FALSE(programRuns(run));
    }

    test::FurnaceSimRig rig;
    RunState& run = rig.furnace.run();
    const FixedTextMetrics metrics;
    int secondsWithProgress = 0;
    double lastGreyTime = 0;
    std::optional<ProfilePicture> lastPicture;
};

TEST_P(RunOnGraphScenarioTest, everySecondTheGreyEndsInTheFurnacesZoneAndOnlyMovesOn) {
    runToTheEnd();

    ASSERT_GT(secondsWithProgress, 100);
    ASSERT_TRUE(lastPicture && lastPicture->progress);
    // By the end everything is grey.
    EXPECT_EQ(lastPicture->progress->zoneIndex, lastPicture->zones.size() - 1);
    EXPECT_EQ(lastPicture->progress->fraction, 1.0);
}

// The run's curve shown in the telemetry view: each second's sample lies in the stretched zone
// of its own furnace zone. The zone clock counts the second a zone is first seen as its second
// one, so each zone stretches a second beyond its samples and the zones behind the curve move on
// by a second per zone passed; a zone stretched by another slot's delta lies minutes off.
TEST_P(RunOnGraphScenarioTest, theRecordedCurveFallsInTheZonesStretchedByTheRun) {
    runToTheEnd();
    const std::vector<std::uint16_t>& samples = run.samples.values();
    ASSERT_GT(samples.size(), 100U);
    GraphView view;
    view.telemetryView = true;
    TotalScale(view, rig.currentLayer, run.zoneDelta);
    const ProfilePicture picture = draw(view);
    ASSERT_TRUE(picture.recorded);
    EXPECT_EQ(picture.recorded->samples, samples.size());

    const auto stretchedZoneHolds = [&picture](double time, int furnaceZone) {
        return std::any_of(picture.zones.begin(), picture.zones.end(), [&](const ProfileZone& z) {
            return z.drawn && z.start <= time && time < z.end && z.zone <= furnaceZone &&
                   furnaceZone <= z.lastZone;
        });
    };
    // The second the end zone is seen is recorded too; the graph draws no zone for it.
    const int endZone =
        finishZone(rig.currentLayer.isPressing() ? RunKind::Pressing : RunKind::Firing);
    int zonesPassed = 0;
    int misplaced = 0;
    for (std::size_t second = 0; second < samples.size() && misplaced < 5; ++second) {
        const int sampleZone = samples[second] >> 11;
        if (second > 0 && sampleZone != samples[second - 1] >> 11)
            ++zonesPassed;
        bool inItsZone = sampleZone == endZone && second + 1 == samples.size();
        for (int lag = -1; lag <= zonesPassed + 1 && !inItsZone; ++lag)
            inItsZone = stretchedZoneHolds(static_cast<double>(second) + lag, sampleZone);
        if (!inItsZone) {
            ++misplaced;
            ADD_FAILURE() << "sample " << second << " of zone " << sampleZone
                          << " lies outside its stretched zone";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, RunOnGraphScenarioTest, ::testing::ValuesIn(graphRuns),
                         [](const auto& runCase) { return std::string(runCase.param.name); });

} // namespace
} // namespace krn
