#pragma once

#include "link/wire/LinkFrame.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace krn::preview {

// A command written to the furnace: when, its code, and its argument (the first byte of its
// payload; 0 when it has none).
struct SentCommand {
    std::chrono::steady_clock::time_point at;
    std::uint8_t command = 0;
    std::uint8_t argument = 0;
};

// The commands of a run worth reading: every one written but the poll cycle's reads, which go out
// on every tick whatever runs.
class SentCommands {
public:
    // Keeps the frame unless it is a poll read.
    void written(const LinkFrame& frame, std::chrono::steady_clock::time_point at);
    const std::vector<SentCommand>& list() const { return m_list; }

    // Status, clock, identity, mode, zone time, support temperature, and the economy setting's
    // read (its command with the read bit set).
    static bool isPollRead(const LinkFrame& frame);

private:
    std::vector<SentCommand> m_list;
};

} // namespace krn::preview
