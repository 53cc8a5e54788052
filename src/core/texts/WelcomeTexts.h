#pragma once

#include "core/TextPair.h"

// Texts of the welcome window (`TFormWelcome`).
namespace krn::texts::welcome {

inline constexpr TextPair btnStandard{"Стандартный режим [2]", "Standard mode [2]"};
inline constexpr TextPair modes{"Режимы", "Modes"};
inline constexpr TextPair previousUser{"Предыдущий пользователь:", "Previous user:"};
inline constexpr TextPair entered{"вход выполнен ", "entered "};

} // namespace krn::texts::welcome
