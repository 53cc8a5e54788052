#pragma once

#include "core/MessageCatalogue.h"

#include <cstdint>
#include <string>

namespace krn {

// Which of the two lists the editor works on: the add and delete commands act on it, it is
// painted white and the other one light blue.
enum class ListFocus : std::uint8_t { Masses, Layers };

// The hints of the list buttons.
struct EditorButtonHints {
    std::string add;
    std::string remove;
    std::string up;
    std::string down;
    bool operator==(const EditorButtonHints&) const = default;
};

// The hints follow the focused list and the current language.
EditorButtonHints editorButtonHints(ListFocus focus, const MessageCatalogue& catalogue);

} // namespace krn
