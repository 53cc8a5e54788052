// Whatever arrives on the port, the simulator neither crashes nor stops answering well-formed
// commands. The input is read as a series of commands (code, length, payload, then a pause),
// framed correctly so that every command handler is reached. (A command code of 0xFF cannot be
// framed: the header is sent undoubled and 0xFF there reads as a start marker.)

#include "link/wire/LinkFrame.h"
#include "sim/ControllerProtocol.h"
#include "sim/FurnaceSimulator.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace std::chrono_literals;
    krn::sim::SimulatorConfig config;
    config.timing.paced = false;
    krn::sim::FurnaceSimulator sim(config);
    std::size_t i = 0;
    while (i + 3 <= size) {
        krn::LinkFrame frame;
        frame.command = data[i] == krn::kFrameMarker ? std::uint8_t{0xFE} : data[i];
        frame.length = static_cast<std::uint8_t>(data[i + 1] % (krn::LinkFrame::kCapacity + 1));
        const std::uint8_t pause = data[i + 2];
        i += 3;
        for (std::size_t k = 0; k < frame.length && i < size; ++k)
            frame.data[k] = data[i++];
        sim.receive(krn::encodeFrame(frame));
        sim.advance(std::chrono::seconds(pause));
        sim.takeOutput();
    }
    // The controller still answers.
    krn::LinkFrame identify;
    identify.command = krn::sim::command::kIdentify;
    sim.receive(krn::encodeFrame(identify));
    sim.advance(1ms);
    if (sim.takeOutput().empty())
        std::abort();
    return 0;
}
