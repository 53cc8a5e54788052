/*
 * Builds a ReportPage and a ReportGraph from the console's current state and sends them to a
 * printer chosen in the print dialog or to a PDF file chosen through the chooser. Both paths build
 * the page and graph at the moment of the click. Both send failures through fail, which writes a
 * log line and shows a stop box naming the printer or file. Cancelling either dialog returns
 * without any message.
 */
#include "ui/report/ReportPrinting.h"

#include "core/texts/ReportTexts.h"
#include "link/wire/FurnaceTables.h"
#include "platform/AppDataRoot.h"
#include "run/FurnaceView.h"
#include "ui/QtText.h"
#include "ui/graph/ProfileGraph.h"
#include "ui/report/ReportPdf.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace krn {

namespace {

namespace tx = texts::report;

std::optional<QString> choosePdfFile(QWidget* parent, const QString& proposed,
                                     const QString& filter) {
    // An empty name means the operator cancelled the save dialog.
    const QString file = QFileDialog::getSaveFileName(parent, QString(), proposed, filter);
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

} // namespace

ReportPrinting::ReportPrinting(ConsoleModel& model, const FurnaceView& view,
                               OperatorDialogs& dialogs,
                               std::function<const ProfileGraph&()> canvas, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_view(view)
    , m_dialogs(dialogs)
    , m_canvas(std::move(canvas))
    , m_choosePdf([this](QWidget* window, const QString& proposed) {
        // The default chooser is a save dialog with the catalogue's PDF filter; setPdfChooser can
        // replace it with another way to pick the file.
        return choosePdfFile(window, proposed, qtext(m_model.catalogue, tx::kPdfFilter));
    }) {}

void ReportPrinting::mmPrintClick(QWidget* parent) {
    QPrinter printer;
    // The page is built before the dialog so its document title can become the print job's name.
    const ReportPage report = page();
    printer.setDocName(qtext(report.documentTitle));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!paintReport(printer, report, graph()))
        fail(tx::kPrintFailed, tx::kLogPrintFailed, printer.printerName());
}

void ReportPrinting::mmReportPdfClick(QWidget* parent) {
    // The proposed file is report.pdf in the application's data root.
    const auto file = m_choosePdf(parent, toQString(m_model.paths.root / "report.pdf"));
    if (!file)
        return;
    if (!writeReportPdf(*file, page(), graph())) {
        fail(tx::kPdfFailed, tx::kLogPdfFailed, *file);
        return;
    }
    // Only a PDF that was written and committed gets this log line, which ends with its path.
    m_model.log.add(m_model.catalogue.str(tx::kLogPdfSaved) + toUtf8(*file));
}

ReportPage ReportPrinting::page() const {
    const Language language = m_model.catalogue.languageIndex();
    const FurnaceStatus& furnace = m_view.status();
    const ProgramModel& programs = m_model.programs;
    // The panel line falls back to an empty string when furnacePanelText gives none, and the user
    // name is empty when nobody is logged in.
    return reportPage({furnacePanelText(m_view.panel(), furnace, language).value_or(""),
                       furnace,
                       m_model.login.user ? m_model.login.user->name : std::string(),
                       m_model.clock.localNow(),
                       {programs.selectedMassName(), programs.selectedLayerName()},
                       programs.currentLayer()},
                      language);
}

// The canvas as it is now, at its own size; the read-out is left out of the picture.
ReportGraph ReportPrinting::graph() const {
    const ProfileGraph& canvas = m_canvas();
    // The paint function holds the canvas by reference, so the ReportGraph can only be used while
    // that canvas exists, as it is within one click.
    return {canvas.size(), [&canvas](QPainter& painter, QSize size) {
                canvas.paintGraph(painter, size, std::nullopt);
            }};
}

// The log line and the box text both end with the printer's name or the file's path.
void ReportPrinting::fail(const TextPair& box, const TextPair& log, const QString& where) {
    const std::string shown = toUtf8(where);
    m_model.log.add(m_model.catalogue.str(log) + shown);
    m_dialogs.show({m_model.catalogue.str(tx::kFailedCaption), m_model.catalogue.str(box) + shown,
                    DialogIcon::Stop, DialogButtons::Ok, DialogAnswer::Ok});
}

} // namespace krn
