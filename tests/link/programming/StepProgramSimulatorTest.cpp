#include "support/TransferSimHarness.h"

#include <gtest/gtest.h>
#include <map>

namespace krn {
namespace {

using test::SimulatorScenario;
using namespace std::chrono_literals;

// What the console saw of one zone while the controller ran the program.
struct ZoneSeen {
    std::chrono::milliseconds first{0};
    std::chrono::milliseconds last{0};
    std::uint16_t setpoint = 0;

    std::chrono::milliseconds duration() const { return last - first; }
};

struct RunRecord {
    std::vector<std::uint8_t> order; // zones in the order first seen
    std::map<std::uint8_t, ZoneSeen> zones;
    bool finished = false;
};

// Sends the layer with its start command and follows the run as the poll cycle does, until the
// controller reports its finish mode.
RunRecord runLayer(SimulatorScenario& s, const ProgParam& layer, Request start,
                   std::chrono::milliseconds limit) {
    s.current = layer;
    s.run = layer.isPressing() ? RunKind::Pressing : RunKind::Firing;
    s.followRun = true;
    RunRecord record;
    std::chrono::milliseconds now{0};
    s.onPollTick = [&] {
        const FurnaceStatus& status = s.link.status();
        now += SimulatorScenario::kPollInterval;
        if (status.mode != FurnaceMode::Program)
            return;
        auto [zone, added] = record.zones.try_emplace(status.zone, ZoneSeen{now, now, 0});
        if (added)
            record.order.push_back(status.zone);
        zone->second.last = now;
        zone->second.setpoint = status.zoneSetpoint;
    };
    s.link.raise(start);
    record.finished =
        s.runUntil([&] { return s.link.status().mode == FurnaceMode::Finish; }, limit);
    return record;
}

bool ascending(const std::vector<std::uint8_t>& zones) {
    return std::is_sorted(zones.begin(), zones.end()) &&
           std::adjacent_find(zones.begin(), zones.end()) == zones.end();
}

void expectHold(const RunRecord& run, std::uint8_t zone, std::uint16_t setpoint,
                std::chrono::seconds duration) {
    const auto seen = run.zones.find(zone);
    ASSERT_NE(seen, run.zones.end()) << "zone " << int{zone};
    EXPECT_EQ(seen->second.setpoint, setpoint) << "zone " << int{zone};
    // seen on ticks 800 ms apart: the first and last sightings lie within two ticks of the hold
    EXPECT_NEAR(std::chrono::duration<double>(seen->second.duration()).count(),
                static_cast<double>(duration.count()), 2.0)
        << "zone " << int{zone};
}

class StepProgramSimulatorTest : public ::testing::TestWithParam<std::uint8_t> {};

TEST_P(StepProgramSimulatorTest, firingLayerRunsThroughItsHoldZonesToFinish) {
    SimulatorScenario s(GetParam());
    ProgParam layer;
    layer.values = {400, 1, 50, 1, 450, 2, 100, 1, 600, 1, 800, 80, 75, 700, 1, 1, 600, 1, 600, 0};
    const RunRecord run = runLayer(s, layer, Request::FiringProgramAndStart, 3h);
    ASSERT_TRUE(run.finished);
    EXPECT_TRUE(ascending(run.order));
    EXPECT_LE(run.order.back(), 19);
    expectHold(run, 3, 400, 60s);  // pre-drying
    expectHold(run, 6, 450, 120s); // drying
    expectHold(run, 9, 600, 60s);  // pre-heating
    expectHold(run, 12, 800, 75s); // firing, given in seconds
    expectHold(run, 15, 700, 60s); // tempering
}

TEST_P(StepProgramSimulatorTest, pressingLayerRunsThroughItsHoldsAndPressingToFinish) {
    const std::uint8_t model = GetParam();
    SimulatorScenario s(model);
    ProgParam layer = ProgParam::newPressingLayer();
    layer.values[3] = 2; // firing 2:30
    layer.values[4] = 30;
    layer.values[5] = 1; // pressing 1:15
    layer.values[6] = 15;
    const RunRecord run = runLayer(s, layer, Request::PressingProgramAndStart, 3h);
    ASSERT_TRUE(run.finished);
    EXPECT_TRUE(ascending(run.order));
    // nobody continues: the long hold runs its whole time, which the model code decides
    expectHold(run, 5, 700, model >= 23 ? 3600s : 1800s);
    expectHold(run, 8, 950, 150s);
    ASSERT_TRUE(run.zones.contains(9));
    EXPECT_NEAR(std::chrono::duration<double>(run.zones.at(9).duration()).count(), 75.0, 2.0);
}

INSTANTIATE_TEST_SUITE_P(Models, StepProgramSimulatorTest, ::testing::Values(22, 23),
                         [](const auto& param) { return "model" + std::to_string(param.param); });

} // namespace
} // namespace krn
