/*
 * Asks the shared entry dialog for a name in the mapped entry mode. A cancel gives no answer;
 * otherwise the text comes back with the dialog's press check.
 */
#include "ui/EntryDialogNames.h"

#include "console/EntryModes.h"
#include "ui/TAddMass.h"

namespace krn {

std::optional<NameEntryAnswer> EntryDialogNames::ask(NameEntryMode mode,
                                                     std::string_view initialText) {
    TAddMass& dialog = m_dialog();
    auto text = dialog.ask(entryModeOf(mode), initialText);
    if (!text)
        return std::nullopt;
    return NameEntryAnswer{std::move(*text), dialog.pressChecked()};
}

} // namespace krn
