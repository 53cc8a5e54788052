#pragma once

#include "app/tool/ReportCommand.h"

namespace krn {

// krn-tool's PDF writer: the console's report painter on a display-less Qt application.
tool::ReportWriter pdfReportWriter();

} // namespace krn
