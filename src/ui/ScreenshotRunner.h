#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace krn {

class ConsoleWindows;
struct ConsoleModel;

// A run to show in the picture: Start is pressed on the selected layer and the picture taken
// `seconds` later (a box the run raised meanwhile included).
struct ScreenshotRun {
    int seconds = 0;
    // The cyclic box is ticked and this typed as the count; none: not cyclic. "?" leaves the
    // count dialog open for the picture.
    std::optional<QString> cycles;
    // A trainer command for the simulator, given as Start is pressed ("low-vacuum on").
    std::function<void()> atStart;
};

// A developer aid for documentation and visual checks: once the console is up (and `ready`
// holds, when given, or half a minute has passed) it opens the named window ("TFormWelcome",
// "TForm1", "TQForm", "TAddMass", "TfSelPort", "TFormTuneProg" or "TFormSetTelemetry"), saves a
// picture of the screen to a PNG file and ends the application. A user's window is shown for a
// user logged in for the picture. `beforePicture` is called just before the picture, once the
// window is up. On the quick console `keys` ("A,F7,Esc,wait:N") reach the window half a second
// apart as typed keys do, and the picture follows a second after the last.
void scheduleScreenshot(ConsoleModel& model, ConsoleWindows& windows, const QString& windowName,
                        const QString& file, std::function<bool()> ready = {},
                        std::optional<ScreenshotRun> run = std::nullopt,
                        std::function<void()> beforePicture = {}, const QString& keys = {});

// Saves a picture of the screen to `file` and ends the application.
void takeScreenshotAndQuit(const QString& file);

} // namespace krn
