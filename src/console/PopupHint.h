#pragma once

#include <cstdint>

namespace krn {

// The quick console's pop-up hint, shown for the three poll ticks completed after a handler asks
// for it. It reads the poll cycle's count of completed ticks and keeps no tick of its own.
class PopupHint {
public:
    static constexpr std::uint64_t kShownTicks = 3;

    // Shows hint `number` from the next completed tick on, for three ticks.
    void request(std::uint8_t number, std::uint64_t ticksNow) {
        m_number = number;
        m_firstTick = ticksNow + 1;
        m_lastTick = ticksNow + kShownTicks;
    }
    // Withdraws the hint; the panel goes on the next tick.
    void withdraw(std::uint64_t ticksNow) {
        if (ticksNow < m_lastTick)
            m_lastTick = ticksNow;
    }

    bool visible(std::uint64_t ticksNow) const {
        return ticksNow >= m_firstTick && ticksNow <= m_lastTick;
    }
    std::uint8_t number() const { return m_number; }

private:
    std::uint8_t m_number = 0;
    std::uint64_t m_firstTick = 1;
    std::uint64_t m_lastTick = 0;
};

} // namespace krn
