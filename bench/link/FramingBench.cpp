// Frames encoded and decoded per second: a parameter-block reply of 38 bytes, and the worst
// command, an 88-byte payload of all 0xFF that doubles on the wire.
#include "link/wire/FrameReceiver.h"
#include "link/wire/LinkFrame.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

// The uint8_t cast wraps i*37+11 at 256. For i from 0 to 37 it never reaches 0xFF, so the frame is
// encoded without any doubling.
krn::LinkFrame parameterReply() {
    krn::LinkFrame frame;
    frame.command = 51;
    frame.length = 38;
    for (std::uint8_t i = 0; i < frame.length; ++i)
        frame.data[i] = static_cast<std::uint8_t>(i * 37 + 11); // includes no 0xFF
    return frame;
}

krn::LinkFrame allFfProgram() {
    krn::LinkFrame frame;
    frame.command = 62;
    frame.length = 88;
    for (std::uint8_t i = 0; i < frame.length; ++i)
        frame.data[i] = 0xFF;
    return frame;
}

// Range argument 0 picks the parameter reply and any other value the all-0xFF command; only 0 and
// 1 are registered below.
krn::LinkFrame sample(const benchmark::State& state) {
    return state.range(0) == 0 ? parameterReply() : allFfProgram();
}

void encode(benchmark::State& state) {
    const krn::LinkFrame frame = sample(state);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> wire = krn::encodeFrame(frame);
        bytes += wire.size();
        benchmark::DoNotOptimize(wire.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

// The wire bytes are encoded once outside the loop, so only feeding and taking frames is timed.
// Each iteration feeds one whole frame into the same receiver and takes it before the next.
void decode(benchmark::State& state) {
    const std::vector<std::uint8_t> wire = krn::encodeFrame(sample(state));
    krn::FrameReceiver receiver;
    for (auto _ : state) {
        for (std::uint8_t byte : wire)
            receiver.feed(byte);
        if (!receiver.frameReady())
            state.SkipWithError("frame not decoded");
        receiver.takeFrame();
        benchmark::DoNotOptimize(receiver.frame().data.data());
    }
    state.SetItemsProcessed(state.iterations());
    // Counts the encoded size, so the all-0xFF case reports its doubled wire bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * wire.size()));
}

BENCHMARK(encode)->ArgName("allFf")->Arg(0)->Arg(1);
BENCHMARK(decode)->ArgName("allFf")->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
