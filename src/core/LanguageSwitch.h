#pragma once

#include "core/IniFile.h"
#include "core/MessageCatalogue.h"

namespace krn {

// Makes `language` the console's language and remembers it: "LastLanguage" of the installation
// and, when a user is logged in, that user's "Language". Nothing happens (nothing is written)
// when the language is already active. Returns whether the language changed, so the window
// ticks its menu item and relabels itself. A failed settings write does not stop the change.
bool switchLanguage(MessageCatalogue& catalogue, Language language, IniFile& consoleParameters,
                    IniFile* userParameters);

} // namespace krn
