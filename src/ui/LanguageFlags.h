#pragma once

#include "core/TextPair.h"

#include <QIcon>

namespace krn {

// The flag of a language, drawn here: white, blue and red stripes for Russian; a blue field
// with the white and red crosses for English.
QIcon languageFlag(Language language);

} // namespace krn
