#pragma once

#include <cstdint>

namespace krn {

// The quick console's pop-up hint, shown for three poll ticks after a handler asks for it.
class PopupHint {
public:
    static constexpr std::uint8_t shownTicks = 3;

    // Shows hint `number` from the next tick on, for three ticks.
    void request(std::uint8_t number) {
        m_number = number;
        m_ticks = 0;
        m_requested = true;
    }
    // Withdraws the hint; the panel goes on the next tick.
    void withdraw() { m_requested = false; }

    // One poll tick.
    void tick() {
        if (m_requested && ++m_ticks <= shownTicks) {
            m_visible = true;
            return;
        }
        m_requested = false;
        m_ticks = 0;
        m_visible = false;
    }

    bool visible() const { return m_visible; }
    std::uint8_t number() const { return m_number; }

private:
    std::uint8_t m_number = 0;
    std::uint8_t m_ticks = 0;
    bool m_requested = false;
    bool m_visible = false;
};

} // namespace krn
