#include "ui/ScreenshotRunner.h"

#include "console/ConsoleModel.h"
#include "ui/ConsoleWindows.h"
#include "ui/FurnaceControls.h"
#include "ui/LibraryList.h"
#include "ui/ProgramLibraryPanel.h"
#include "ui/ProgramPanel.h"
#include "ui/TForm1.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace krn {

namespace {

// Time for the window system to map, lay out and paint a window.
constexpr int kSettleMs = 900;
// How often and how long the console is watched for being ready.
constexpr int kReadyCheckMs = 100;
constexpr int kReadyWaitMs = 30000;
// Who is logged in for the picture of a user's window.
constexpr const char* kScreenshotUser = "Operator";

QPixmap screenPicture() {
    if (QScreen* screen = QApplication::primaryScreen()) {
        QPixmap picture = screen->grabWindow(0);
        if (!picture.isNull())
            return picture;
    }
    QWidget* window = QApplication::activeModalWidget();
    if (!window)
        window = QApplication::activeWindow();
    return window ? window->grab() : QPixmap();
}

void saveAndQuit(const QString& file) {
    const bool saved = screenPicture().save(file, "PNG");
    if (!saved)
        std::fprintf(stderr, "screenshot: cannot write %s\n", qPrintable(file));
    QApplication::exit(saved ? 0 : 1);
}

// Calls `then` as soon as `ready` holds, checking every tenth of a second, or when the wait runs
// out.
void whenReady(std::function<bool()> ready, int waitedMs, std::function<void()> then) {
    if (!ready || ready() || waitedMs >= kReadyWaitMs) {
        then();
        return;
    }
    QTimer::singleShot(kReadyCheckMs, qApp,
                       [ready = std::move(ready), waitedMs, then = std::move(then)]() mutable {
                           whenReady(std::move(ready), waitedMs + kReadyCheckMs, std::move(then));
                       });
}

} // namespace

void scheduleScreenshot(ConsoleModel& model, ConsoleWindows& windows, const QString& windowName,
                        const QString& file, std::function<bool()> ready) {
    if (windowName == "TFormTuneProg")
        model.logIn(kScreenshotUser);
    TForm1& console = windows.console();
    whenReady(std::move(ready), 0, [&console, windowName, file] {
        QTimer::singleShot(kSettleMs, qApp, [&console, windowName, file] {
            if (windowName != "TFormWelcome")
                console.mmStandardModeClick();
            // The dialogs run their own modal loops, so the picture is taken from inside them.
            QTimer::singleShot(kSettleMs, qApp, [file] { saveAndQuit(file); });
            // The entry dialog adds a layer to the chosen mass, or pairs without one.
            if (windowName == "TAddMass" &&
                console.programLibrary().programPanel().masses()->currentRow() >= 0)
                console.programLibrary().editor().btnAddLayerClick();
            else if (windowName == "TAddMass")
                console.mmSerialNumberClick();
            if (windowName == "TfSelPort")
                console.furnaceControls().mmPortClick();
            if (windowName == "TFormTuneProg")
                console.mmProgramClick();
        });
    });
}

} // namespace krn
