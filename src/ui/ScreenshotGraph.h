#pragma once

#include <QString>

namespace krn {

class TForm1;
struct ConsoleModel;

// A developer aid beside the screenshot option: steps on the standard console's graph before the
// picture is taken, separated by ";": "telemetry" switches the telemetry view on, "zoom-in:X,Y"
// and "zoom-out:X,Y" click there with that zoom button down, "pointer:X,Y" moves the pointer
// there for the read-out. X and Y are per cent of the graph's width and height.
void applyScreenshotGraph(TForm1& console, ConsoleModel& model, const QString& steps);

} // namespace krn
