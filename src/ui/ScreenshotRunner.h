#pragma once

#include <QString>
#include <functional>

namespace krn {

class ConsoleWindows;
struct ConsoleModel;

// A developer aid for documentation and visual checks: once the console is up (and `ready`
// holds, when given, or half a minute has passed) it opens the named window ("TFormWelcome",
// "TForm1", "TAddMass", "TfSelPort" or "TFormTuneProg"), saves a picture of the screen to a PNG
// file and ends the application. A user's window is shown for a user logged in for the picture.
void scheduleScreenshot(ConsoleModel& model, ConsoleWindows& windows, const QString& windowName,
                        const QString& file, std::function<bool()> ready = {});

} // namespace krn
