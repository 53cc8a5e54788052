#include "run/SecondCycle.h"
#include "support/FurnaceSimRig.h"
#include "support/fakes/FakeSecondCycleHooks.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace krn {
namespace {

using std::chrono::seconds;

// A short firing whose every zone lasts long enough to be seen: one-minute holds, a firing hold
// of 30 s, one minute of closing, cooling and opening.
ProgParam shortFiring() {
    ProgParam layer;
    layer.values = {450, 1, 50, 1, 500, 1, 80, 1, 600, 1, 700, 100, 30, 650, 1, 1, 620, 1, 0, 0};
    return layer;
}

// The real furnace and the simulator in virtual time, the one-second cycle ticking beside the
// poll cycle as the console's timer would tick it.
class SecondCycleScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.startUp();
        ASSERT_TRUE(rig.furnace.link().isOpen());
    }

    // What a firing start does on the console's side.
    void startFiring() {
        rig.currentLayer = shortFiring();
        rig.furnace.raise(Request::FiringProgramAndStart);
        rig.furnace.operation().set(ServiceOp::Program);
        run.set(FiringRun);
        rig.furnace.runControl().PrepareStartProg();
    }

    // Seconds pass until the run has ended; returns how many.
    int secondsUntilTheRunEnds(int limit) {
        for (int second = 1; second <= limit; ++second) {
            rig.runFor(seconds(1));
            if (run.recording && rig.furnace.status().paused == 0)
                ++recordedSeconds;
            cycle.Timer1secTimer();
            if (!programRuns(run))
                return second;
        }
        return limit;
    }

    // The zone whose text a log line shows, by the firing table; -1 for other lines.
    static int zoneOfLine(const std::string& text, const ProgParam& layer) {
        for (std::uint8_t zone = 0; zone <= kCyclicRestartZone; ++zone) {
            const std::optional<ZoneRow> row = zoneRow(RunKind::Firing, zone);
            if (!row->text.empty() && text == " -" + zoneText(row->text, layer, Language::Russian))
                return row->shownAs;
        }
        return -1;
    }

    test::FurnaceSimRig rig;
    RunState& run = rig.furnace.run();
    test::FakeSecondCycleHooks hooks;
    SecondCycle cycle{{rig.furnace.link(), run, rig.log, rig.catalogue,
                       [this]() -> const ProgParam& { return rig.currentLayer; }, hooks}};
    int recordedSeconds = 0;
};

TEST_F(SecondCycleScenarioTest, aFiringIsFollowedZoneByZoneRecordedEverySecondAndSavedAtItsEnd) {
    startFiring();

    const int spent = secondsUntilTheRunEnds(3600);

    ASSERT_LT(spent, 3600);
    std::vector<int> shown;
    for (auto line = rig.log.lines().rbegin(); line != rig.log.lines().rend(); ++line) {
        const int zone = zoneOfLine(line->substr(8), rig.currentLayer);
        if (zone >= 0)
            shown.push_back(zone);
    }
    // Each zone of the run shown once, in order, from preparing to the end.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 2);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(std::adjacent_find(shown.begin(), shown.end()), shown.end());
    EXPECT_EQ(shown.back(), 19);
    for (int hold : {3, 6, 9, 12, 15, 18})
        EXPECT_NE(std::find(shown.begin(), shown.end(), hold), shown.end()) << hold;

    // The curve starts in zone 3, has a sample for every second it was recorded and one of the
    // last zone at its end; it is saved once.
    const std::vector<std::uint16_t>& samples = run.samples.values();
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(samples.front() >> 11, 3);
    EXPECT_EQ(static_cast<int>(samples.size()), recordedSeconds);
    EXPECT_TRUE(
        std::is_sorted(samples.begin(), samples.end(),
                       [](std::uint16_t a, std::uint16_t b) { return (a >> 11) < (b >> 11); }));
    EXPECT_EQ(samples.back() >> 11, 19);
    EXPECT_EQ(std::count_if(samples.begin(), samples.end(),
                            [](std::uint16_t sample) { return sample >> 11 == 19; }),
              1);
    ASSERT_EQ(hooks.saved.size(), 1u);
    EXPECT_EQ(hooks.saved.front().samples, samples);
    EXPECT_GT(hooks.repaints, 0);
}

} // namespace
} // namespace krn
