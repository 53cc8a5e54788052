// Opening and saving a full library (23 masses of 11 layers) and a telemetry file with the
// longest recording (65 500 samples), as the console does them: the whole read into a library,
// the whole atomic write.
#include "programs/ProgramFile.h"
#include "programs/ProgramLibrary.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace krn {
namespace {

// Each benchmark passes its own name, so load and save files in the system temp directory do not
// collide.
std::filesystem::path scratchFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("krn_programs_bench_" + name);
}

// All layers share the same twenty values except index 10, set to 700 plus the row so that rows
// differ; row 252 gives 952.
ProgParam benchLayer(int row) {
    ProgParam p;
    p.values = {450, 2, 40, 2, 500, 2, 100, 2, 650, 1, 930, 55, 60, 650, 0, 0, 650, 1, 450, 929};
    p.values[10] = static_cast<std::uint16_t>(700 + row);
    return p;
}

// The row m*11+l runs from 0 to 252 when each mass holds 11 layers, matching the 253 in the
// benchmark names.
ProgramFileContent fullLibrary() {
    ProgramFileContent content;
    for (int m = 0; m < 23; ++m) {
        ProgramFileContent::Mass mass{"Масса " + std::to_string(m + 1), {}};
        for (int l = 0; l < ProgramLibrary::kMaxLayersPerMass; ++l)
            mass.layers.push_back({"Слой " + std::to_string(l + 1), benchLayer(m * 11 + l)});
        content.masses.push_back(std::move(mass));
    }
    return content;
}

// Each sample is (3 + i%15)*2048 + 400 + i%600. The multiple of 2048 fills the bits from 11 up
// with 3..17, and the rest is 400..999. For example, i=20 gives 8*2048+420 = 16804, and the
// largest value, 35815, fits in 16 bits.
ProgramFileContent longRecording() {
    ProgramFileContent content;
    content.masses.push_back({"Дентин", {{"Дентин 1", benchLayer(0)}}});
    content.delta = ProgramFileContent::ZoneDelta{0, 12, -5, 0, 30, 0, 0, -1, 7};
    std::vector<std::uint16_t> samples(65500);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::uint16_t>((3 + i % 15) * 2048 + 400 + i % 600);
    content.telemetry = std::move(samples);
    return content;
}

// The file is written once before timing. Each iteration reads it and appends the content to a
// fresh library, so building the library is part of the timed cost. If that first write fails, the
// benchmark stops without removing anything.
void loadFile(benchmark::State& state, const ProgramFileContent& content, const char* name) {
    const auto path = scratchFile(name);
    if (writeProgramFile(path, content) != FileWriteStatus::Ok) {
        state.SkipWithError("cannot write the file to load");
        return;
    }
    for (auto _ : state) {
        ProgramFileRead read = readProgramFile(path);
        ProgramLibrary library;
        appendToLibrary(library, read.content);
        benchmark::DoNotOptimize(library.rowCount());
        benchmark::DoNotOptimize(read.content.telemetry);
    }
    // Bytes processed is the file's size on disk times the iterations.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
    std::filesystem::remove(path);
}

// The library is built once outside the loop. Each iteration rebuilds the content from it, copies
// in the delta and telemetry from the source content, and overwrites the same file.
void saveFile(benchmark::State& state, const ProgramFileContent& content, const char* name) {
    ProgramLibrary library;
    appendToLibrary(library, content);
    const auto path = scratchFile(name);
    for (auto _ : state) {
        ProgramFileContent written = contentOf(library);
        written.delta = content.delta;
        written.telemetry = content.telemetry;
        if (writeProgramFile(path, written) != FileWriteStatus::Ok)
            state.SkipWithError("write failed");
    }
    std::filesystem::remove(path);
}

void BM_LoadLibrary23Masses253Layers(benchmark::State& state) {
    loadFile(state, fullLibrary(), "library.krn");
}

void BM_SaveLibrary23Masses253Layers(benchmark::State& state) {
    saveFile(state, fullLibrary(), "library_save.krn");
}

void BM_LoadTelemetry65500Samples(benchmark::State& state) {
    loadFile(state, longRecording(), "recording.tmt");
}

void BM_SaveTelemetry65500Samples(benchmark::State& state) {
    saveFile(state, longRecording(), "recording_save.tmt");
}

// Reported in milliseconds, since a whole file takes far longer than one frame.
BENCHMARK(BM_LoadLibrary23Masses253Layers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLibrary23Masses253Layers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTelemetry65500Samples)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveTelemetry65500Samples)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace krn

BENCHMARK_MAIN();
