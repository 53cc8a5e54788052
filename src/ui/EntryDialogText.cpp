/*
 * Forwards each text question to the shared entry dialog with no initial text.
 */
#include "ui/EntryDialogText.h"

#include "ui/TAddMass.h"

namespace krn {

std::optional<std::string> EntryDialogText::ask(EntryMode mode) {
    return m_dialog().ask(mode, {});
}

} // namespace krn
