// How fast the simulator runs on simulated time: console scenario tests drive whole firings
// through it and must stay well under a second each.

#include "link/wire/LinkFrame.h"
#include "sim/FurnaceSimulator.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <vector>

namespace {

using namespace std::chrono_literals;
using krn::sim::FurnaceSimulator;
using krn::sim::SimulatorConfig;

std::vector<std::uint8_t> frameFor(std::uint8_t command,
                                   const std::vector<std::uint8_t>& payload = {}) {
    krn::LinkFrame frame;
    frame.command = command;
    frame.length = static_cast<std::uint8_t>(payload.size());
    std::copy(payload.begin(), payload.end(), frame.data.begin());
    return krn::encodeFrame(frame);
}

// A dental firing of about 40 minutes: pre-drying at 450, 2 min; drying at 500 (table at
// 50 %), 2 min; heating to 930 at 60 °C/min under vacuum; 60 s firing hold; cooling and opening.
std::vector<std::uint8_t> fortyMinuteFiring() {
    struct Words {
        std::uint16_t first, second;
    };
    const std::vector<Words> program{
        {0, 13},             // vacuum on from the start, by temperature; off after the hold
        {480, 0},            // vacuum-on temperature
        {0x1000, 0},         // table down
        {0x2000, 0},         //
        {0x4000 + 450, 240}, // pre-drying
        {0x5000, 120},       //
        {0x4000 + 500, 240}, // drying
        {0x3000 + 50, 2},    //
        {0x5000, 120},       //
        {0x4000 + 550, 240}, // pre-heating
        {0x3000 + 100, 2},   //
        {0x5000, 60},        //
        {0x3000 + 100, 0},   //
        {0x4000 + 930, 60},  // heating
        {0x5000, 60},        // firing hold
        {0x6000, 0},         //
        {0x7000 + 800, 3},   // cooling
        {0x5000, 60},        // tempering
        {0x7000 + 700, 0},   //
        {0x1000, 0},         // opening
        {0x2000, 1},         //
        {0x8000, 0},         // end
    };
    std::vector<std::uint8_t> bytes;
    for (const Words& w : program) {
        for (std::uint16_t word : {w.first, w.second}) {
            bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(word >> 8));
        }
    }
    return frameFor(62, bytes);
}

// The firing as the console sees it: a status, mode and zone-time read every 800 ms.
void BM_PolledFiring(benchmark::State& state) {
    SimulatorConfig config;
    config.timing.paced = false;
    const auto start = fortyMinuteFiring();
    const auto status = frameFor(3);
    const auto mode = frameFor(99);
    const auto zoneTime = frameFor(56);
    for (auto _ : state) {
        FurnaceSimulator sim(config);
        sim.receive(start);
        for (auto t = 0ms; t < 45min; t += 800ms) {
            sim.receive(status);
            sim.receive(mode);
            sim.receive(zoneTime);
            sim.advance(800ms);
            benchmark::DoNotOptimize(sim.takeOutput());
        }
        state.counters["finished"] = sim.snapshot().mode == krn::sim::ControllerMode::Finish ||
                                     sim.snapshot().mode == krn::sim::ControllerMode::Support;
    }
}
BENCHMARK(BM_PolledFiring)->Unit(benchmark::kMillisecond);

void BM_StatusRoundTrip(benchmark::State& state) {
    SimulatorConfig config;
    config.timing.paced = false;
    FurnaceSimulator sim(config);
    const auto status = frameFor(3);
    for (auto _ : state) {
        sim.receive(status);
        sim.advance(krn::sim::SimDuration{0});
        benchmark::DoNotOptimize(sim.takeOutput());
    }
}
BENCHMARK(BM_StatusRoundTrip);

} // namespace

BENCHMARK_MAIN();
