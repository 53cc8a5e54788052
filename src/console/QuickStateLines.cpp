/*
 * Splits each of the five quick-console state lines into a caption and a value, so the window can
 * colour only the value.
 */
#include "console/QuickStateLines.h"

#include "core/texts/LinkTexts.h"

#include <optional>

namespace krn {

namespace {

namespace tx = texts::link;

StateParts split(const std::optional<StateLine>& line, const TextPair& caption, Language language) {
    StateParts parts{std::string(caption.in(language)), {}, LabelColour::WindowText};
    // Without a line, the value stays empty in the window's text colour.
    if (!line)
        return parts;
    parts.colour = line->colour;
    // A line that begins with the caption loses it: caption "Pump" and line "Pump: on" would give
    // ": on". A line without the caption is kept whole.
    parts.value = line->text.starts_with(parts.caption) ? line->text.substr(parts.caption.size())
                                                        : line->text;
    return parts;
}

} // namespace

std::array<StateParts, 5> quickStateParts(const FurnaceStatus& status, Language language) {
    return {split(quickModeLine(status, language), tx::kModeCaption, language),
            split(quickHeaterLine(status, language), tx::kHeaterCaption, language),
            split(quickPumpLine(status, language), tx::kPumpCaption, language),
            split(quickChamberLine(status, language), tx::kChamberCaption, language),
            split(quickPressLine(status, language), tx::kPressCaption, language)};
}

} // namespace krn
