#pragma once

#include <string_view>

namespace krn {

// True when the typed text is the stored secret, exactly. It takes as long for a near miss as
// for a wild guess, so the time of a refusal tells nothing of how much was right.
bool sameSecret(std::string_view stored, std::string_view entered);

} // namespace krn
