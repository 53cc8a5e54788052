#pragma once

#include <filesystem>
#include <istream>

namespace krn {

// Whether a sound file is one the console's player can loop: a RIFF/WAVE file whose format
// chunk says PCM (plainly or as the extensible format's PCM) and which has a non-empty data chunk
// that the file really holds. Checks the headers only; never throws.
bool isPlayableWave(std::istream& in);
bool isPlayableWaveFile(const std::filesystem::path& file);

} // namespace krn
