// One repaint's display list of the thermo-profile graph in the telemetry view: a firing with a
// full curve of 65 500 samples and the vacuum beside them, the grey of a run, the labels and
// markers, on a 1000 x 400 canvas (the tool's default, about the console's graph). The second
// benchmark moves the read-out across the plot, one pixel a repaint. Each reports the mean of its
// repaints and, as "worst_ms", the slowest one.
#include "run/profile/GraphView.h"
#include "run/profile/ProfilePicture.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <vector>

namespace krn {
namespace {

constexpr std::size_t kSamples = 65500;
constexpr CanvasSize kCanvas{1000, 400};

ProgParam firing() {
    ProgParam layer;
    layer.values = {450, 2,  40, 2,   500, 2, 100, 2, 650, 1,
                    930, 55, 60, 650, 0,   0, 650, 1, 450, 929};
    return layer;
}

// A recorded run that wanders around its plan, zone bits set as recorded.
struct Recording {
    std::vector<std::uint16_t> samples;
    std::vector<std::uint8_t> vacuum;
};

Recording recording() {
    Recording run;
    for (std::size_t i = 0; i < kSamples; ++i) {
        const double t = static_cast<double>(i);
        const auto temperature =
            static_cast<std::uint16_t>(700 + 250 * std::sin(t / 900) + 3 * std::sin(t * 1.7));
        run.samples.push_back(static_cast<std::uint16_t>((12u << 11) | temperature));
        run.vacuum.push_back(static_cast<std::uint8_t>(90 + 5 * std::sin(t / 40)));
    }
    return run;
}

template <typename Pointer> void repaints(benchmark::State& state, Pointer pointerAt) {
    const ProgParam layer = firing();
    const Recording recorded = recording();
    ProfileRun run;
    run.progress = RunProgress{12, 30, 931};
    // A run that lingered: the stretched zones span the whole curve, so every sample is shown.
    run.zoneDelta = {2000, 5, 30000, 3, 30, 12, 0, 600, 32000};
    run.samples = recorded.samples;
    run.vacuum = recorded.vacuum;
    GraphView view;
    view.telemetryView = true;
    TotalScale(view, layer, run.zoneDelta);
    if (view.timeTo < static_cast<std::int32_t>(kSamples))
        state.SkipWithError("the window does not show the whole curve");
    const FixedTextMetrics metrics;
    const ProfileCanvas canvas{kCanvas, MarginRule::Standard};

    double worst = 0;
    int step = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ProfilePicture picture = drawProfile(layer, view, run, canvas, metrics, pointerAt(step++));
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
