#pragma once

#include "programs/NameEntry.h"

#include <functional>

namespace krn {

class TAddMass;

// The program editor's name entry through the shared entry dialog, which the console makes at
// its first use.
class EntryDialogNames final : public NameEntry {
public:
    explicit EntryDialogNames(std::function<TAddMass&()> dialog)
        : m_dialog(std::move(dialog)) {}

    std::optional<NameEntryAnswer> ask(NameEntryMode mode, std::string_view initialText) override;

private:
    std::function<TAddMass&()> m_dialog;
};

} // namespace krn
