#pragma once

#include <QString>

namespace krn {

class TForm1;

// A developer aid beside the screenshot option: steps on the standard console's graph before the
// picture is taken, separated by ";": "telemetry" presses F7 and types the telemetry password,
// "password" presses F7 and leaves its dialog open with a few characters typed, "zoom-in:X,Y"
// and "zoom-out:X,Y" click there with that zoom button down, "pointer:X,Y" moves the pointer
// there for the read-out. X and Y are per cent of the graph's width and height.
void applyScreenshotGraph(TForm1& console, const QString& steps);

} // namespace krn
