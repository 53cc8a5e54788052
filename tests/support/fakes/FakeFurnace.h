#pragma once

#include "link/wire/LinkFrame.h"
#include "support/WireBytes.h"
#include "support/fakes/FurnaceEnd.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace krn::test {

// A furnace controller reduced to what supervising it needs: it answers every command with
// the reply of the right length from the fields below, or stays silent.
struct FakeFurnace final : FurnaceEnd {
    Bytes command(const LinkFrame& frame) override { return answer(frame).value_or(Bytes{}); }

    bool answering = true;
    std::uint8_t modelCode = 24;
    std::uint32_t serialNumber = 123456;
    std::uint8_t mode = 0;
    std::optional<std::uint8_t> modeOnce; // reported by the next mode read only, then `mode`
    std::uint8_t errorNumber = 0;
    std::uint16_t temperature = 25;
    std::uint8_t vacuum = 0;
    std::uint8_t stateBits = 3;
    std::uint8_t zoneByte = 0;
    std::uint16_t zoneTime = 0;
    std::vector<LinkFrame> received; // commands, in order

    std::optional<Bytes> answer(const LinkFrame& command) {
        received.push_back(command);
        if (!answering)
            return std::nullopt;
        if (command.command == 2) // a stop ends an error, a finish or a program
            mode = 0;
        LinkFrame reply;
        reply.command = command.command;
        const Bytes payload = payloadFor(command.command);
        reply.length = static_cast<std::uint8_t>(payload.size());
        std::copy(payload.begin(), payload.end(), reply.data.begin());
        return encodeFrame(reply);
    }

    Bytes commands() const {
        Bytes codes;
        for (const LinkFrame& frame : received)
            codes.push_back(frame.command);
        return codes;
    }
    // The commands received from the `first` on, each with its first payload byte (-1: none).
    std::vector<std::pair<int, int>> receivedSince(std::size_t first) const {
        std::vector<std::pair<int, int>> frames;
        for (std::size_t i = first; i < received.size(); ++i)
            frames.emplace_back(received[i].command,
                                received[i].length > 0 ? received[i].data[0] : -1);
        return frames;
    }
    bool receivedCommand(std::uint8_t command) const {
        const Bytes codes = commands();
        return std::find(codes.begin(), codes.end(), command) != codes.end();
    }

private:
    Bytes payloadFor(std::uint8_t command) {
        const auto low = [](unsigned v) {
            return static_cast<std::uint8_t>(v & 0xFF);
        };
        switch (command) {
        case 1:
            return {modelCode,
                    1,
                    5,
                    12,
                    6,
                    24,
                    low(serialNumber),
                    low(serialNumber >> 8),
                    low(serialNumber >> 16),
                    low(serialNumber >> 24)};
        case 2:
            return {0};
        case 3:
            return {low(temperature), low(temperature >> 8u), vacuum, stateBits, zoneByte};
        case 4:
            return {low(500), low(500 >> 8)};
        case 15:
            return {0, 30, 12, 1, 15, 6, 24};
        case 51:
            return Bytes(38, 0);
        case 56:
            return {low(zoneTime), low(zoneTime >> 8u), 0, 0, 0};
        case 72:
            return {96};
        case 99:
            return {std::exchange(modeOnce, std::nullopt).value_or(mode), errorNumber, 0};
        default:
            return {};
        }
    }
};

} // namespace krn::test
