#pragma once

#include "link/wire/FurnaceStatus.h"
#include "service/Autotest.h"
#include "service/CalibrationLogbook.h"

#include <cstdint>
#include <optional>
#include <string>

namespace krn::tool {

// What `service` prints of the furnace after a settings command, read back:
// {"serial", "model", "supportTemperature", "economy", "clock", "params"} with a line end.
std::string serviceStateJson(const FurnaceStatus& status);
// The same as lines: "serial 123456", "model 24", "support temperature 400", "economy off",
// "clock 2026-03-01 10:15:00", "params {...}".
std::string serviceStateText(const FurnaceStatus& status);

// What `service run` prints of a procedure's end: {"procedure", "result", "step", "error",
// "elapsedSeconds", "params"} and for the autotest "units", with a line end.
std::string procedureJson(const LogbookEntry& end, std::uint32_t elapsedSeconds,
                          const std::optional<AutotestUnits>& units);
// The same as one line: "drive-calibration completed step 4 after 0:31".
std::string procedureText(const LogbookEntry& end, std::uint32_t elapsedSeconds,
                          const std::optional<AutotestUnits>& units);

// "m:ss"
std::string elapsedText(std::uint32_t seconds);

} // namespace krn::tool
