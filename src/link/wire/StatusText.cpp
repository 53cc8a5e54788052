/*
 * Returns the panel text for the link's current panel and status, or an empty string when there is
 * none.
 */
#include "link/wire/StatusText.h"

#include "link/wire/FurnaceTables.h"

namespace krn {

std::string currentStatusText(const FurnaceLink& link, Language language) {
    return furnacePanelText(link.panel(), link.status(), language).value_or(std::string());
}

} // namespace krn
