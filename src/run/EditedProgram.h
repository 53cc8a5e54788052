#pragma once

#include "link/wire/Request.h"
#include "run/RunState.h"

#include <optional>

namespace krn {

// The operator finished editing a page of parameters and every value passed its range test.
// While a program of that kind runs the furnace gets the edited step program without a new
// start, so the running program follows the edit; otherwise nothing is sent.
constexpr std::optional<Request> editedProgramRequest(const RunState& run, bool pressingPage) {
    if (pressingPage)
        return run.has(PressingRun) ? std::optional(Request::PressingProgram) : std::nullopt;
    return run.has(FiringRun) ? std::optional(Request::FiringProgram) : std::nullopt;
}

} // namespace krn
