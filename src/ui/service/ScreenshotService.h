#pragma once

#include <QString>
#include <functional>

namespace krn {

class ConsoleWindows;

// A developer aid beside the console's screenshots: pictures of the service windows at work on
// the simulated furnace. `window` is TFormServices, TFormOffices, TFormAutotest or
// HeaterFiringDialog; `scene` what the window does first: "vacuum" (the vacuum calibration
// running), "correction" (the correction run in its hold), "drive" (after a drive calibration)
// for the service window. The office window is opened with the default password; the picture
// is taken once the scene is reached or a minute has passed.
bool isServiceWindow(const QString& window);
void scheduleServiceScreenshot(ConsoleWindows& windows, const QString& window, const QString& scene,
                               const QString& file, std::function<bool()> ready);

} // namespace krn
