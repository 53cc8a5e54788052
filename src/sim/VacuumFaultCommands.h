#pragma once

#include "sim/FurnaceHardware.h"

#include <optional>
#include <string>
#include <string_view>

namespace krn::sim {

// The trainer's commands for the vacuum system, a word and its value:
//
//     vacuum-fault on|off    the controller reports a vacuum system fault, or no longer
//     low-vacuum on|off      the controller reports a low vacuum level, or no longer
//     leak PERCENT           the pump reaches at most PERCENT of vacuum; 100 seals the leak
//
// Returns the answer to show, or nothing when `word` is none of these.
std::optional<std::string> executeVacuumFault(FurnaceHardware& hardware, std::string_view word,
                                              std::string_view value);

// The vacuum faults in force in the same words ("vacuum-fault on, leak 80"); empty when none.
std::string describeVacuumFaults(const FurnaceHardware& hardware);

} // namespace krn::sim
