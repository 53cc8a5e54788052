/*
 * Looks up a pop-up hint's text by number in the quick texts table, in the given language.
 */
#include "console/QuickHint.h"

#include "core/texts/QuickTexts.h"

namespace krn {

std::optional<std::string_view> quickHintText(std::uint8_t number, Language language) {
    const auto& hints = texts::quick::kPopupHints;
    // A number past the table's end, or an empty slot, gives no text.
    if (number >= hints.size() || !hints.at(number))
        return std::nullopt;
    return hints.at(number)->in(language);
}

} // namespace krn
