/*
 * Models the controller's transmit line as a time-ordered byte queue: send stamps each byte,
 * release hands out those due by now, and nextDue says when to look again.
 */
#include "sim/ReplyPacer.h"

#include <algorithm>

namespace krn::sim {

void ReplyPacer::send(std::span<const std::uint8_t> framed, SimDuration earliest) {
    const bool paced = m_timing.paced;
    // A reply waits until the previous one has left the line. Paced, with due 10 ms and a byte
    // time of 1 ms, three bytes arrive at 11, 12 and 13 ms.
    SimDuration due =
        std::max(earliest + (paced ? m_timing.responseLatency : SimDuration{0}), m_lineFreeAt);
    for (std::uint8_t byte : framed) {
        if (paced)
            due += m_timing.byteTime;
        m_queue.push_back({due, byte});
    }
    m_lineFreeAt = due;
}

std::deque<TimedByte> ReplyPacer::release(SimDuration now) {
    std::deque<TimedByte> out;
    // Stamps never decrease along the queue, so stopping at the first future byte leaves no due
    // byte behind it.
    while (!m_queue.empty() && m_queue.front().due <= now) {
        out.push_back(m_queue.front());
        m_queue.pop_front();
    }
    return out;
}

std::optional<SimDuration> ReplyPacer::nextDue() const {
    if (m_queue.empty())
        return std::nullopt;
    return m_queue.front().due;
}

void ReplyPacer::clear() {
    m_queue.clear();
}

} // namespace krn::sim
