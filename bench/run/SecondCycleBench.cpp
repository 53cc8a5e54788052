// One tick of the console's one-second cycle during a firing hold whose curve has reached its
// limit of 65 500 samples: the sample replaces the last one, the zone's offset is worked out and
// the graphs are asked to repaint. The buffers are neither copied nor grown by a tick.
#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "link/wire/FurnaceLink.h"
#include "run/RunControl.h"
#include "run/SecondCycle.h"
#include "support/fakes/FakeByteSink.h"
#include "support/fakes/FakeClock.h"
#include "support/fakes/FakeDialogs.h"
#include "support/fakes/FakeSecondCycleHooks.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace krn {
namespace {

void fullCurveTick(benchmark::State& state) {
    test::FakeClock clock;
    MessageCatalogue catalogue;
    MessageLog log(clock, std::filesystem::temp_directory_path() / "krn_run_bench_logs");
    test::FakeByteSink sink;
    test::FakeDialogs dialogs;
    FurnaceLink link(sink, clock, catalogue, dialogs);
    RunState run;
    ServiceOperation operation;
    RunControl runControl(link, run, operation, log, catalogue);
    ProgParam layer;
    layer.values = {450, 2,  40, 2,   500, 2, 100, 2, 650, 1,
                    930, 55, 60, 650, 0,   0, 650, 1, 450, 929};
    test::FakeSecondCycleHooks hooks;
    SecondCycle cycle({link, run, runControl, log, catalogue,
                       [&layer]() -> const ProgParam& { return layer; }, hooks});

    run.set(FiringRun);
    run.recording = true;
    link.status().zone = 12;
    cycle.Timer1secTimer(); // the zone is shown once, before the measured ticks
    for (std::size_t i = run.samples.count(); i < TelemetrySamples::kLimit; ++i)
        run.samples.append(12, 930, 8);
    const std::uint16_t* buffer = run.samples.values().data();
    const std::uint8_t* vacuum = run.samples.vacuum().data();

    for (auto _ : state) {
        cycle.Timer1secTimer();
        benchmark::DoNotOptimize(run.samples.values().back());
    }
    if (run.samples.values().data() != buffer || run.samples.vacuum().data() != vacuum ||
        run.samples.count() != TelemetrySamples::kLimit)
        state.SkipWithError("a tick moved or grew the curve");
}
BENCHMARK(fullCurveTick);

} // namespace
} // namespace krn

BENCHMARK_MAIN();
