/*
 * Once the run is flagged EndSoundPending, each tick waits for the chamber temperature to drop
 * below kCoolEnough. start then clears the flag and loops the user's chosen sound, and tick stops
 * it after kPlaySeconds.
 */
#include "run/EndSoundCycle.h"

#include "core/texts/RunTexts.h"

#include <utility>

namespace krn {

namespace {

const TextPair* fallbackText(EndSoundFallback fallback) {
    switch (fallback) {
    case EndSoundFallback::None:
        return nullptr;
    case EndSoundFallback::NotChosen:
        return &texts::run::kEndSoundNotChosen;
    case EndSoundFallback::Missing:
        return &texts::run::kEndSoundMissing;
    case EndSoundFallback::Unplayable:
        return &texts::run::kEndSoundUnplayable;
    }
    return nullptr;
}

} // namespace

EndSoundCycle::EndSoundCycle(EndSoundParts parts)
    : m_parts(std::move(parts)) {}

void EndSoundCycle::tick() {
    RunState& run = m_parts.run;
    // The same tick that starts the sound counts its first second, so it stops on the 61st tick.
    if (run.has(EndSoundPending) && m_parts.link.status().temperature < kCoolEnough)
        start();
    if (!run.endSoundPlaying)
        return;
    ++run.endSoundSeconds;
    if (run.endSoundSeconds > kPlaySeconds) {
        run.endSoundPlaying = false;
        m_parts.sound.stop();
    }
}

void EndSoundCycle::start() {
    RunState& run = m_parts.run;
    run.clear(EndSoundPending);
    run.endSoundSeconds = 0;
    run.endSoundPlaying = true;
    const EndSound sound = m_parts.endSound();
    m_parts.sound.playFile(sound.file, true);
    // A sound that fell back to another is logged with the reason.
    if (const TextPair* why = fallbackText(sound.fallback))
        m_parts.log.add(m_parts.catalogue.str(*why));
}

} // namespace krn
