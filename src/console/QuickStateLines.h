#pragma once

#include "console/FurnaceViews.h"

#include <array>
#include <string>

namespace krn {

// One of the quick console's state lines split into its caption (`Label1` to `Label4` and the
// mode caption) and the value beside it, which alone takes the line's colour.
struct StateParts {
    std::string caption;
    std::string value;
    LabelColour colour = LabelColour::WindowText;
};

// Mode, heater, pump, chamber and press, in that order; the chamber's value is empty while its
// state has no line.
std::array<StateParts, 5> quickStateParts(const FurnaceStatus& status, Language language);

} // namespace krn
