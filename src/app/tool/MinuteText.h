#pragma once

#include "core/Clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace krn::tool {

// A minute of local time as the tool reads and writes it: "yyyy-mm-ddThh:mm". Nothing when the
// text is not of that form or names no real day, hour or minute.
std::optional<LocalDateTime> minuteOf(std::string_view text);
// A minute as telemetry file names hold it: "yyyymmddhhmm", checked the same way.
std::optional<LocalDateTime> compactMinuteOf(std::string_view text);
std::string minuteText(const LocalDateTime& minute);

} // namespace krn::tool
