/*
 * Replays a semicolon-separated list of named steps on the console's profile graph before a
 * screenshot. Each step's name picks an action, and the text after its colon, read as per-cent
 * coordinates, gives the canvas point for clicks and pointer moves. The password steps press F7
 * and answer the entry dialog through a zero-delay timer, which runs once that dialog's modal loop
 * is going. Unknown steps, and point steps whose coordinates do not parse, are reported on
 * standard error and skipped.
 */
#include "ui/ScreenshotGraph.h"

#include "console/TelemetryViewing.h"
#include "ui/GraphPanel.h"
#include "ui/TAddMass.h"
#include "ui/TForm1.h"
#include "ui/graph/ProfileGraph.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

namespace krn {

namespace {

// "X,Y" in per cent of the canvas, as a point on it.
std::optional<QPoint> canvasPoint(const QWidget& canvas, const QString& text) {
    const QStringList parts = text.split(',');
    bool xRead = false;
    bool yRead = false;
    const int x = parts.size() == 2 ? parts[0].toInt(&xRead) : 0;
    const int y = parts.size() == 2 ? parts[1].toInt(&yRead) : 0;
    if (!xRead || !yRead)
        return std::nullopt;
    // Per cent of the canvas size, truncated: "25,50" on a 640 by 400 canvas gives the point (160,
    // 200).
    return QPoint(canvas.width() * x / 100, canvas.height() * y / 100);
}

void send(QWidget& canvas, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    QMouseEvent event(type, at, canvas.mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &event);
}

// Types into the entry dialog F7 opened, once it is up, and confirms it unless told otherwise.
void typePassword(const QString& typed, bool confirm) {
    // A zero-delay timer fires only once an event loop runs, here the dialog's own loop when F7
    // opens it modally right after; with no modal entry dialog up, nothing is typed.
    QTimer::singleShot(0, qApp, [typed, confirm] {
        auto* dialog = qobject_cast<TAddMass*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (auto* field = dialog->findChild<QLineEdit*>())
            field->setText(typed);
        if (confirm)
            dialog->accept();
    });
}

} // namespace

void applyScreenshotGraph(TForm1& console, const QString& steps) {
    GraphPanel& graph = console.graph();
    ProfileGraph& canvas = graph.canvas();
    for (const QString& step : steps.split(';', Qt::SkipEmptyParts)) {
        const QString name = step.section(':', 0, 0);
        const std::optional<QPoint> at = canvasPoint(canvas, step.section(':', 1));
        if (name == "telemetry") {
            typePassword(QString::fromUtf8(TelemetryViewing::kDefault.data(),
                                           TelemetryViewing::kDefault.size()),
                         true);
            console.telemetryKeyF7();
        } else if (name == "password") {
            // The dialog's own loop would hold the picture back: it opens after this step.
            QTimer::singleShot(0, &console, [&console] {
                typePassword("pWo", false);
                console.telemetryKeyF7();
            });
        } else if ((name == "zoom-in" || name == "zoom-out") && at) {
            graph.findChild<QToolButton*>(name == "zoom-in" ? "sbZoomIn" : "sbZoomOut")
                ->setChecked(true);
            send(canvas, QEvent::MouseButtonPress, *at, Qt::LeftButton);
        } else if (name == "pointer" && at) {
            send(canvas, QEvent::MouseMove, *at, Qt::NoButton);
        } else {
            std::fprintf(stderr, "screenshot: no graph step %s\n", qPrintable(step));
        }
    }
}

} // namespace krn
