#include "link/wire/StatusText.h"

#include "link/wire/FurnaceViews.h"

namespace krn {

std::string currentStatusText(const FurnaceLink& link, Language language) {
    const auto panel = furnacePanel(link.panel(), link.status(), language);
    return panel ? panel->text : std::string();
}

} // namespace krn
