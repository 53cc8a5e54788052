#pragma once

#include <filesystem>

namespace krn {

// The console's sounds. Every call returns at once; a machine without a sound device simply
// stays silent.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // The short click every console button and list choice plays first (`BeepOnClick`); nothing
    // happens while another sound is playing.
    virtual void playClick() = 0;
    // A WAVE file, once or looped until stop(); replaces any sound playing.
    virtual void playFile(const std::filesystem::path& waveFile, bool looped) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

} // namespace krn
