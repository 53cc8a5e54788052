/*
 * Writes the report into a PDF through QSaveFile, so the chosen path only receives the file on
 * commit. The writer is set to A4 portrait with zero margins, so paintReport's page fractions span
 * the whole sheet.
 */
#include "ui/report/ReportPdf.h"

#include "ui/QtText.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace krn {

bool writeReportPdf(const QString& path, const ReportPage& page, const ReportGraph& graph) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter writer(&file);
    writer.setTitle(qtext(page.documentTitle));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (!paintReport(writer, page, graph)) {
        // A failed paint discards what was written, and any file already at the path stays as it
        // was.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace krn
