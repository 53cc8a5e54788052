#pragma once

#include <cstdint>

namespace krn {

// Which window the operator works in; message boxes raised by shared code belong to it. The
// entry dialog holds the mark while it is open, over the window that opened it.
enum class ActiveScreen : std::uint8_t {
    None,
    Welcome,
    Standard,
    Quick,
    ProgramSettings,
    EntryDialog,
    ServiceSettings,
};

} // namespace krn
