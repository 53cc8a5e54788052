/*
 * Picks the four list-button hints for the focused list from the catalogue, so each call gives
 * them in the catalogue's current language.
 */
#include "programs/ListFocus.h"

#include "core/texts/EditorTexts.h"

namespace krn {

namespace t = texts::editor;

EditorButtonHints editorButtonHints(ListFocus focus, const MessageCatalogue& catalogue) {
    const bool masses = focus == ListFocus::Masses;
    return {catalogue.str(masses ? t::kAddMassHint : t::kAddLayerHint),
            catalogue.str(masses ? t::kDeleteMassHint : t::kDeleteLayerHint),
            catalogue.str(masses ? t::kMassUpHint : t::kLayerUpHint),
            catalogue.str(masses ? t::kMassDownHint : t::kLayerDownHint)};
}

} // namespace krn
