#pragma once

#include "sim/SimulatorConfig.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <span>

namespace krn::sim {

// One reply byte and the simulated moment it has fully arrived at the console's end.
struct TimedByte {
    SimDuration due{0};
    std::uint8_t value = 0;
};

// The controller's transmit line: replies go out one after the other, each byte taking a byte
// time when paced, all at once when not.
class ReplyPacer {
public:
    explicit ReplyPacer(const LineTiming& timing)
        : m_timing(timing) {}

    // Queues a framed reply whose first byte may start at `earliest`.
    void send(std::span<const std::uint8_t> framed, SimDuration earliest);
    // Takes the bytes due at or before `now`, in order.
    std::deque<TimedByte> release(SimDuration now);
    std::optional<SimDuration> nextDue() const;
    void clear();

private:
    LineTiming m_timing;
    std::deque<TimedByte> m_queue;
    SimDuration m_lineFreeAt{0};
};

} // namespace krn::sim
