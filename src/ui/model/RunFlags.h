#pragma once

#include <cstdint>

namespace krn {

// The run flags shared by both consoles: which kind of program the furnace is running for us.
namespace runflag {
inline constexpr std::uint8_t FiringRun = 0x04;
inline constexpr std::uint8_t PressingRun = 0x20;
inline constexpr std::uint8_t CyclicRun = 0x40;
inline constexpr std::uint8_t EndSoundPending = 0x80;
} // namespace runflag

// True while a firing or pressing program runs; the consoles refuse to close and the lists stay
// locked then.
constexpr bool runInProgress(std::uint8_t runFlags) {
    return (runFlags & (runflag::FiringRun | runflag::PressingRun)) != 0;
}

} // namespace krn
