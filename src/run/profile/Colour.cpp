/*
 * Formats the low 24 bits as # and six uppercase hex digits.
 */
#include "run/profile/Colour.h"

#include <cstdio>

namespace krn {

std::string colourName(Colour colour) {
    char name[8];
    std::snprintf(name, sizeof name, "#%06X", static_cast<unsigned>(colour.rgb & 0xFFFFFFu));
    return name;
}

} // namespace krn
