/*
 * Checks isPlayableWave, which walks the chunks of a RIFF WAVE stream. It accepts the stream when
 * a format chunk declaring PCM, plain or extensible, with at least one channel, comes before a
 * non-empty data chunk that is fully present. It rejects each departure the cases list.
 * isPlayableWaveFile applies the same check to a path, and is false for a missing file or a
 * folder.
 */
#include "core/WaveCheck.h"

#include "support/TempFolder.h"
#include "support/WaveFixtures.h"

#include <gtest/gtest.h>
#include <sstream>

namespace krn {
namespace {

namespace w = test::wave;

struct WaveCase {
    const char* name;
    std::string bytes;
    bool playable;
};

TEST(WaveCheck, onlyAPcmWaveWithItsSamplesIsPlayable) {
    const std::string fmt = w::chunk("fmt ", w::format(1));
    const std::string data = w::chunk("data", w::kSamples);
    const std::string good = w::goodPcm();
    // An odd-sized chunk before the format must not throw the walk off the next chunk. The
    // no-channels case keeps format code 1 and zeroes the two bytes that follow it.
    const WaveCase cases[] = {
        {"good PCM", good, true},
        {"an odd-sized chunk before the format", w::riff(w::chunk("LIST", "abc") + fmt + data),
         true},
        {"extensible PCM", w::riff(w::chunk("fmt ", w::extensibleFormat(1)) + data), true},
        {"IEEE float", w::riff(w::chunk("fmt ", w::format(3)) + data), false},
        {"MPEG layer 3", w::riff(w::chunk("fmt ", w::format(0x55)) + data), false},
        {"extensible float", w::riff(w::chunk("fmt ", w::extensibleFormat(3)) + data), false},
        {"truncated in the format", good.substr(0, 30), false},
        {"truncated in the samples", good.substr(0, good.size() - 10), false},
        {"no data chunk", w::riff(fmt), false},
        {"empty data chunk", w::riff(fmt + w::chunk("data", "")), false},
        {"data before the format", w::riff(data + fmt), false},
        {"format chunk too short", w::riff(w::chunk("fmt ", w::format(1).substr(0, 12)) + data),
         false},
        {"no channels",
         w::riff(w::chunk("fmt ", w::le(1, 2) + w::le(0, 2) + w::format(1).substr(4)) + data),
         false},
        {"not RIFF", "RIFX" + good.substr(4), false},
        {"RIFF but not WAVE", "RIFF" + good.substr(4, 4) + "AVI " + good.substr(12), false},
        {"empty", "", false},
    };
    for (const WaveCase& c : cases) {
        std::istringstream in(c.bytes);
        EXPECT_EQ(isPlayableWave(in), c.playable) << c.name;
    }
}

TEST(WaveCheck, aFileIsCheckedOnDiskAndAMissingOneIsNotPlayable) {
    test::TempFolder folder;
    w::write(folder / "good.wav", w::goodPcm());
    w::write(folder / "bad.wav", w::riff(w::chunk("fmt ", w::format(1))));
    EXPECT_TRUE(isPlayableWaveFile(folder / "good.wav"));
    EXPECT_FALSE(isPlayableWaveFile(folder / "bad.wav"));
    // A missing file is simply not playable, not an error.
    EXPECT_FALSE(isPlayableWaveFile(folder / "gone.wav"));
    EXPECT_FALSE(isPlayableWaveFile(folder.path())) << "a folder";
}

} // namespace
} // namespace krn
