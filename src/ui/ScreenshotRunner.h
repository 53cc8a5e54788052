#pragma once

#include <QString>
#include <functional>

namespace krn {

class ConsoleWindows;

// A developer aid for documentation and visual checks: once the console is up (and `ready`
// holds, when given, or half a minute has passed) it opens the named window ("TFormWelcome",
// "TForm1" or "TAddMass"), saves a picture of the screen to a PNG file and ends the
// application.
void scheduleScreenshot(ConsoleWindows& windows, const QString& windowName, const QString& file,
                        std::function<bool()> ready = {});

} // namespace krn
