#pragma once

#include <string>

namespace krn {

// The console's own "work is done" sound, played in a loop after night mode and when a program
// has ended: a soft rising two-note chime (a fifth, with a bell-like overtone) of about 1.4 s
// that ends in silence, so that a looped play breathes between the chimes. A complete WAVE file
// (16-bit mono PCM, 44.1 kHz), made here so the console needs no system sound folder.
std::string chimeWaveFile();

} // namespace krn
