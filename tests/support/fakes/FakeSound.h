#pragma once

#include "core/SoundPlayer.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace krn::test {

// A sound card that keeps what it was asked to play: a file plays until stopped or replaced,
// and the clicks are counted.
class FakeSound final : public SoundPlayer {
public:
    void playClick() override { ++clicks; }
    void playFile(const std::filesystem::path& file, bool looped) override {
        played.emplace_back(file, looped);
        playing = true;
    }
    void stop() override {
        ++stops;
        playing = false;
    }
    bool isPlaying() const override { return playing; }

    std::vector<std::pair<std::filesystem::path, bool>> played; // file, looped
    bool playing = false;
    int clicks = 0;
    int stops = 0;
};

} // namespace krn::test
