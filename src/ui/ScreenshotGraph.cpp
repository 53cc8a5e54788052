#include "ui/ScreenshotGraph.h"

#include "console/ConsoleModel.h"
#include "ui/GraphPanel.h"
#include "ui/TForm1.h"
#include "ui/graph/ProfileGraph.h"

#include <QApplication>
#include <QMouseEvent>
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
    return QPoint(canvas.width() * x / 100, canvas.height() * y / 100);
}

void send(QWidget& canvas, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    QMouseEvent event(type, at, canvas.mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &event);
}

} // namespace

void applyScreenshotGraph(TForm1& console, ConsoleModel& model, const QString& steps) {
    GraphPanel& graph = console.graph();
    ProfileGraph& canvas = graph.canvas();
    for (const QString& step : steps.split(';', Qt::SkipEmptyParts)) {
        const QString name = step.section(':', 0, 0);
        const std::optional<QPoint> at = canvasPoint(canvas, step.section(':', 1));
        if (name == "telemetry") {
            model.graph.telemetryView = true;
            console.refreshFurnaceViews();
            graph.sbFullViewClick();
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
