#pragma once

#include "sim/SimRandom.h"
#include "sim/SimulatorConfig.h"

#include <cstdint>
#include <vector>

namespace krn::sim {

// What happens to one reply on its way out.
struct ReplyFate {
    bool dropped = false;
    bool corrupted = false;   // one bit flipped, so the checksum fails
    bool badChecksum = false; // the checksum byte itself is wrong
    SimDuration delay{0};
};

// Decides, reproducibly for a seed, which replies are lost, damaged or late.
class FaultInjector {
public:
    explicit FaultInjector(std::uint64_t seed)
        : m_random(seed) {}

    void setSettings(const FaultSettings& settings) { m_settings = settings; }
    const FaultSettings& settings() const { return m_settings; }

    // Draws the same amount of randomness for every reply, so a share change does not shift
    // the fate of later replies.
    ReplyFate decide();

    // Flips one bit of one payload byte, or of the checksum when there is no payload, in a
    // framed reply. The flipped byte never becomes or stops being 0xFF, so the frame keeps its
    // shape and fails only its checksum.
    void corrupt(std::vector<std::uint8_t>& framed);

private:
    SimRandom m_random;
    FaultSettings m_settings;
};

// Makes the checksum of a framed reply wrong and leaves the rest alone. The checksum is read by
// its position, so any value keeps the frame's shape.
void breakChecksum(std::vector<std::uint8_t>& framed);

} // namespace krn::sim
