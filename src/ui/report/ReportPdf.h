#pragma once

#include "ui/report/ReportPainter.h"

#include <QString>

namespace krn {

// Writes the report as an A4 portrait PDF to `path`, replacing the file only once the whole
// page is written. False when the file cannot be written.
bool writeReportPdf(const QString& path, const ReportPage& page, const ReportGraph& graph);

} // namespace krn
