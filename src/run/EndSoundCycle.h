#pragma once

#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "core/SoundPlayer.h"
#include "link/wire/FurnaceLink.h"
#include "programs/EndProgramSettings.h"
#include "run/RunState.h"

#include <cstdint>
#include <functional>

namespace krn {

struct EndSoundParts {
    const FurnaceLink& link; // the chamber's temperature
    RunState& run;
    SoundPlayer& sound;
    MessageLog& log;
    const MessageCatalogue& catalogue;
    // The sound the logged-in user chose for the end of a program, as it can be played now.
    std::function<EndSound()> endSound;
};

// The sound that calls the operator back at the end of a program: it waits until the chamber
// is cool enough to take the work out, then loops for about a minute. Whoever stops it earlier
// (the end-of-program question answered) clears `endSoundPlaying` too, so that this cycle's own
// stop cannot cut a later sound short.
class EndSoundCycle {
public:
    // Below this temperature (°C) the work may be taken out.
    static constexpr std::uint16_t kCoolEnough = 600;
    // How long the sound loops, in seconds.
    static constexpr std::uint8_t kPlaySeconds = 60;

    explicit EndSoundCycle(EndSoundParts parts);

    // Called each second, whether or not a program runs.
    void tick();

private:
    void start();

    EndSoundParts m_parts;
};

} // namespace krn
