#pragma once

#include "service/CalibrationLogbook.h"

#include <optional>
#include <string_view>

namespace krn {

// One line of the calibration logbook read back; nothing when it is not an entry as
// logbookLine() writes them (keys in any order, blanks anywhere, unknown keys ignored).
std::optional<LogbookEntry> readLogbookLine(std::string_view line);

} // namespace krn
