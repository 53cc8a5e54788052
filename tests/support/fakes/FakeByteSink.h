#pragma once

#include "link/wire/ByteSink.h"
#include "link/wire/FrameReceiver.h"
#include "link/wire/LinkFrame.h"
#include "support/WireBytes.h"
#include "support/fakes/FurnaceEnd.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace krn::test {

// The wire from the console: records every write and the commands decoded from it. With a
// furnace connected, each command reaches it and its answer waits in the inbox at once.
class FakeByteSink final : public ByteSink {
public:
    void write(std::span<const std::uint8_t> bytes) override {
        writes.emplace_back(bytes.begin(), bytes.end());
        for (std::uint8_t byte : bytes) {
            if (!m_decoder.feed(byte))
                continue;
            commands.push_back(m_decoder.frame());
            m_decoder.takeFrame();
            if (connected)
                append(connected->command(commands.back()));
        }
    }

    const LinkFrame& last() const { return commands.back(); }

    void append(const Bytes& bytes) { inbox.insert(inbox.end(), bytes.begin(), bytes.end()); }
    Bytes takeInbox() { return std::exchange(inbox, {}); }

    std::vector<Bytes> writes;
    std::vector<LinkFrame> commands;
    FurnaceEnd* connected = nullptr;
    Bytes inbox;

private:
    FrameReceiver m_decoder;
};

} // namespace krn::test
