#pragma once

#include "sim/FurnaceController.h"

#include <optional>
#include <string>
#include <string_view>

namespace krn::sim {

// The trainer's commands for the service procedures, a word and its value:
//
//     params                     the stored parameter block, field by field
//     param NAME VALUE           stores one field (names as `params` shows them)
//     break heater|pump|drive    the unit stops working; procedures that need it fail with
//                                error 1, 9 or 4
//     repair [heater|pump|drive] the unit works again; without a name, every unit
//
// Returns the answer to show, or nothing when `word` is none of these.
std::optional<std::string> executeServiceTrainer(FurnaceController& controller,
                                                 std::string_view word, std::string_view value);

// The broken units in the same words ("break heater, break drive"); empty when none.
std::string describeBrokenUnits(const FurnaceHardware& hardware);

} // namespace krn::sim
