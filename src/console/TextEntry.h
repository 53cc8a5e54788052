#pragma once

#include "console/EntryModes.h"

#include <optional>
#include <string>

namespace krn {

// The single-line entry dialog as the logic asks it: one mode's question, the finished text on
// OK, nothing when the operator cancels.
class TextEntry {
public:
    virtual ~TextEntry() = default;
    virtual std::optional<std::string> ask(EntryMode mode) = 0;
};

} // namespace krn
