#include "ui/ScreenshotRunner.h"

#include "ui/ConsoleWindows.h"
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
constexpr int settleMs = 900;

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

} // namespace

void scheduleScreenshot(ConsoleWindows& windows, const QString& windowName, const QString& file) {
    TForm1& console = windows.console();
    QTimer::singleShot(settleMs, qApp, [&console, windowName, file] {
        if (windowName == "TForm1" || windowName == "TAddMass")
            console.mmStandardModeClick();
        // The entry dialog runs its own modal loop, so the picture is taken from inside it.
        QTimer::singleShot(settleMs, qApp, [file] { saveAndQuit(file); });
        if (windowName == "TAddMass")
            console.mmSerialNumberClick();
    });
}

} // namespace krn
