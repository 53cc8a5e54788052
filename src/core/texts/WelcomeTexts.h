#pragma once

#include "core/TextPair.h"

// Texts of the welcome window (`TFormWelcome`).
namespace krn::texts::welcome {

inline constexpr TextPair kBtnStandard{"Стандартный режим [2]", "Standard mode [2]"};
inline constexpr TextPair kModes{"Режимы", "Modes"};
inline constexpr TextPair kPreviousUser{"Предыдущий пользователь:", "Previous user:"};
inline constexpr TextPair kEntered{"вход выполнен ", "entered "};

} // namespace krn::texts::welcome
