#pragma once

#include <QString>

namespace krn {

class ConsoleWindows;

// A developer aid for documentation and visual checks: once the console is up it opens the
// named window ("TFormWelcome", "TForm1" or "TAddMass"), saves a picture of the screen to a PNG
// file and ends the application.
void scheduleScreenshot(ConsoleWindows& windows, const QString& windowName, const QString& file);

} // namespace krn
