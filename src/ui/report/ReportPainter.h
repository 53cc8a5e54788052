#pragma once

#include "run/report/ReportPage.h"

#include <QFont>
#include <QSize>
#include <functional>

class QPagedPaintDevice;
class QPainter;

namespace krn {

// The graph as a canvas paints it at its own size, without the read-out.
struct ReportGraph {
    QSize size;
    std::function<void(QPainter&, QSize)> paint;
};

// The report's font at `pointSize`: Verdana, else DejaVu Sans.
QFont reportFont(int pointSize);

// Puts the report on one page of `device` (a printer or a PDF), the graph's picture stretched
// below the profile heading. The wait cursor shows meanwhile. False when the device cannot be
// painted on.
bool paintReport(QPagedPaintDevice& device, const ReportPage& page, const ReportGraph& graph);

} // namespace krn
