#pragma once

#include "console/ConsoleModel.h"
#include "core/OperatorDialogs.h"
#include "ui/report/ReportPainter.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace krn {

class FurnaceView;
class ProfileGraph;

// The report of the selected layer on a printer or into a PDF: the page's texts from the
// console's model, the graph from the canvas as it is painted now. A cancelled choice does
// nothing; a printer or file that fails gets a box and a log line. The console owns it.
class ReportPrinting : public QObject {
public:
    // The file the operator chooses for the PDF, from the proposed one; none on Cancel.
    using ChoosePdf =
        std::function<std::optional<QString>(QWidget* parent, const QString& proposed)>;

    ReportPrinting(ConsoleModel& model, const FurnaceView& view, OperatorDialogs& dialogs,
                   std::function<const ProfileGraph&()> canvas, QObject* parent);

    // PrintFiring or PrintPressing, by the selected layer's kind: the print dialog, then the
    // page on the chosen printer.
    void mmPrintClick(QWidget* parent);
    // The page as an A4 PDF in a chosen file.
    void mmReportPdfClick(QWidget* parent);

    void setPdfChooser(ChoosePdf choose) { m_choosePdf = std::move(choose); }

private:
    ReportPage page() const;
    ReportGraph graph() const;
    void fail(const TextPair& box, const TextPair& log, const QString& where);

    ConsoleModel& m_model;
    const FurnaceView& m_view;
    OperatorDialogs& m_dialogs;
    std::function<const ProfileGraph&()> m_canvas;
    ChoosePdf m_choosePdf;
};

} // namespace krn
