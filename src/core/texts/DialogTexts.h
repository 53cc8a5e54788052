#pragma once

#include "core/TextPair.h"

// The buttons of the operator's message boxes, in the console's language rather than the
// desktop's.
namespace krn::texts::dialog {

inline constexpr TextPair kOk{"OK", "OK"};
inline constexpr TextPair kCancel{"Отмена", "Cancel"};
inline constexpr TextPair kYes{"Да", "Yes"};
inline constexpr TextPair kNo{"Нет", "No"};

} // namespace krn::texts::dialog
