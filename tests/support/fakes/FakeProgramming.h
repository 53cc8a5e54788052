#pragma once

#include "link/wire/LinkFrame.h"
#include "link/wire/ProgrammingPayloadSource.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace krn::test {

// Fills program transfer payloads with a marker pattern (the command's code counting up) and
// keeps the acknowledgements.
class FakeProgramming final : public ProgrammingPayloadSource {
public:
    std::uint8_t buildPayload(std::uint8_t command,
                              std::span<std::uint8_t, LinkFrame::kCapacity> data) override {
        for (std::size_t i = 0; i < payloadLength; ++i)
            data[i] = static_cast<std::uint8_t>(command + i);
        return payloadLength;
    }
    void acknowledged(std::uint8_t command, std::uint8_t value) override {
        acks.emplace_back(command, value);
    }

    std::uint8_t payloadLength = 88;
    std::vector<std::pair<std::uint8_t, std::uint8_t>> acks;
};

} // namespace krn::test
