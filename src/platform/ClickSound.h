#pragma once

#include <string>

namespace krn {

// The console's click: a soft 3 ms tick (a quickly damped 2.2 kHz tone), as a complete WAVE file
// (16-bit mono PCM, 44.1 kHz) followed by a little silence so that every audio back end plays it
// whole. Made here rather than shipped, so it needs no resource file.
std::string clickWaveFile();

} // namespace krn
