#pragma once

#include "console/TextEntry.h"

#include <functional>

namespace krn {

class TAddMass;

// The logic's text questions (user names, passwords) through the shared entry dialog, which the
// console makes at its first use.
class EntryDialogText final : public TextEntry {
public:
    explicit EntryDialogText(std::function<TAddMass&()> dialog)
        : m_dialog(std::move(dialog)) {}

    std::optional<std::string> ask(EntryMode mode) override;

private:
    std::function<TAddMass&()> m_dialog;
};

} // namespace krn
