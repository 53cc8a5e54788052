// One repaint's display list of the thermo-profile graph in the telemetry view: a firing with a
// full curve of 65 500 samples and the vacuum beside them, the grey of a run, the labels and
// markers, on a 1000 x 400 canvas (the tool's default, about the console's graph). The second
// benchmark moves the read-out across the plot, one pixel a repaint. Each reports the mean of its
// repaints and, as "worst_ms", the slowest one.
#include "HeaviestPicture.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>

namespace krn {
namespace {

template <typename Pointer> void repaints(benchmark::State& state, Pointer pointerAt) {
    const ProgParam layer = bench::firing();
    const bench::Recording recorded = bench::recording();
    GraphView view;
    const std::optional<ProfileRun> run = bench::heaviestRun(recorded, view);
    if (!run) {
        state.SkipWithError("the window does not show the whole curve");
        return;
    }
    const FixedTextMetrics metrics;
    const ProfileCanvas canvas{bench::kCanvas, MarginRule::Standard};

    double worst = 0;
    int step = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ProfilePicture picture = drawProfile(layer, view, *run, canvas, metrics, pointerAt(step++));
        benchmark::DoNotOptimize(picture.display.data());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        worst = std::max(worst, took.count());
    }
    state.counters["worst_ms"] = worst * 1000;
}

void fullCurveRepaint(benchmark::State& state) {
    repaints(state, [](int) { return std::optional<Point>(); });
}
BENCHMARK(fullCurveRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);

void readOutMove(benchmark::State& state) {
    repaints(state, [](int step) { return std::optional<Point>(Point{43 + step % 900, 200}); });
}
BENCHMARK(readOutMove)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace krn

BENCHMARK_MAIN();
