#pragma once

#include "core/Clock.h"
#include "link/wire/FurnaceStatus.h"
#include "run/SecondCycleHooks.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace krn {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// The furnace's live state as the service server takes it, field by field in the server's
// order; the mass and layer are the standard console's selection (empty when none).
FormFields uploadFields(const FurnaceStatus& status, const RunNames& selection);

// application/x-www-form-urlencoded of UTF-8 text: letters, digits and "-._*" kept, a blank
// '+', every other byte %XX in upper case.
std::string urlEncoded(std::string_view text);
// "name=value&name=value", each part encoded.
std::string formBody(const FormFields& fields);

// A form sent later than it was taken carries the local time it was taken.
std::string withStateTime(std::string body, const LocalDateTime& taken);

} // namespace krn
