/*
 * Writes a tool report as a PDF by painting the console's profile graph with a QPainter. It first
 * creates an offscreen Qt GUI application when the process has none. pdfReportWriter hands
 * writePdf out as the report writer.
 */
#include "app/ToolReport.h"

#include "platform/AppDataRoot.h"
#include "ui/graph/DisplayListPainter.h"
#include "ui/graph/QtTextMetrics.h"
#include "ui/report/ReportPdf.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <optional>

namespace krn {

namespace {

// The graph as the console's canvas paints it: its background, then the picture.
void paintScene(const tool::ReportDocument& document, QPainter& painter, QSize size) {
    // The background goes down first, so the picture's display list is painted over it.
    painter.fillRect(QRect(QPoint(0, 0), size), QGuiApplication::palette().color(QPalette::Button));
    const QFont font = graphFont();
    const QtTextMetrics metrics(font);
    const ProfilePicture picture = drawProfile(document.layer, document.view, document.run,
                                               document.canvas, metrics, std::nullopt);
    painter.setFont(font);
    paintDisplayList(painter, picture.display);
}

bool writePdf(const tool::ReportDocument& document, const std::filesystem::path& out) {
    // Fonts and painting need an application; the tool draws without a display.
    int argc = 3;
    char name[] = "krn-tool";
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    char* argv[] = {name, platform, offscreen, nullptr};
    // The optional lives only for this call, so an application made here is destroyed once the PDF
    // is written.
    std::optional<QGuiApplication> app;
    if (QCoreApplication::instance() == nullptr)
        app.emplace(argc, argv);
    const QSize size(document.canvas.size.width, document.canvas.size.height);
    // The lambda holds the document by reference, which stays valid only while writeReportPdf runs
    // within this call.
    const ReportGraph graph{size, [&document](QPainter& painter, QSize canvas) {
                                paintScene(document, painter, canvas);
                            }};
    return writeReportPdf(toQString(out), document.page, graph);
}

} // namespace

tool::ReportWriter pdfReportWriter() {
    return writePdf;
}

} // namespace krn
