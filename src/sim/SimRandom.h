#pragma once

#include <cstdint>

namespace krn::sim {

// A small seeded generator (splitmix64). The standard distributions differ between standard
// libraries, so the simulator draws its own numbers to stay reproducible everywhere.
class SimRandom {
public:
    explicit SimRandom(std::uint64_t seed)
        : m_state(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    // Uniform in [0, bound); 0 when bound is 0.
    std::uint32_t below(std::uint32_t bound) {
        return bound == 0 ? 0 : static_cast<std::uint32_t>(next() % bound);
    }

private:
    std::uint64_t m_state;
};

} // namespace krn::sim
