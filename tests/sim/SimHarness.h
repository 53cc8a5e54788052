#pragma once

#include "link/wire/FrameReceiver.h"
#include "link/wire/LinkFrame.h"
#include "sim/FurnaceSimulator.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace krn::sim::test {

using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

inline SimulatorConfig unpacedConfig() {
    SimulatorConfig config;
    config.timing.paced = false;
    return config;
}

inline LinkFrame makeFrame(std::uint8_t command, const Bytes& payload = {}) {
    LinkFrame frame;
    frame.command = command;
    frame.length = static_cast<std::uint8_t>(payload.size());
    for (std::size_t i = 0; i < payload.size(); ++i)
        frame.data[i] = payload[i];
    return frame;
}

inline Bytes payloadOf(const LinkFrame& frame) {
    return Bytes(frame.data.begin(), frame.data.begin() + frame.length);
}

inline std::uint16_t u16At(const Bytes& bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes.at(offset) | (bytes.at(offset + 1) << 8));
}

// The console's end of the line: sends command frames, advances simulated time in small steps
// and decodes what comes back.
class SimHarness {
public:
    explicit SimHarness(const SimulatorConfig& config = unpacedConfig())
        : sim(config) {}

    // Sends one command and waits up to `wait` for a reply frame.
    std::optional<LinkFrame> exchange(std::uint8_t command, const Bytes& payload = {},
                                      SimDuration wait = 100ms) {
        sim.receive(encodeFrame(makeFrame(command, payload)));
        return awaitReply(wait);
    }

    std::optional<LinkFrame> awaitReply(SimDuration wait) {
        for (SimDuration waited{0}; waited <= wait; waited += 1ms) {
            for (std::uint8_t byte : sim.takeOutput()) {
                if (receiver.feed(byte)) {
                    receiver.takeFrame();
                    return receiver.frame();
                }
            }
            sim.advance(1ms);
        }
        return std::nullopt;
    }

    // The payload of a reply that must come; empty when it did not.
    Bytes ask(std::uint8_t command, const Bytes& payload = {}) {
        const auto reply = exchange(command, payload);
        return reply ? payloadOf(*reply) : Bytes{};
    }

    // Advances in one-second steps until `done` or `limit`; true when `done` came.
    bool runUntil(const std::function<bool(const SimSnapshot&)>& done, SimDuration limit) {
        for (SimDuration t{0}; t < limit; t += 1s) {
            if (done(sim.snapshot()))
                return true;
            sim.advance(1s);
        }
        return done(sim.snapshot());
    }

    FurnaceSimulator sim;
    FrameReceiver receiver;
};

} // namespace krn::sim::test
