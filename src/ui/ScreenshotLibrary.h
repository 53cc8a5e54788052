#pragma once

#include <QString>

namespace krn {

class TForm1;

// A developer aid beside the screenshot option: opens a program file in the standard console
// and chooses a mass and a layer by their positions ("MASS,LAYER"), optionally tapping a
// parameter field once the console is shown ("MASS,LAYER,Edit11") so the picture has the
// numeric keypad up.
void prepareScreenshotLibrary(TForm1& console, const QString& file, const QString& selection);

} // namespace krn
