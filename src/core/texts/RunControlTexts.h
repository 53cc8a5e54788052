#pragma once

#include "core/TextPair.h"

// Texts of starting and stopping a program: the refusals, the start and abort lines, the
// questions and the quick console's pop-up hints they cause.
namespace krn::texts::runcontrol {

inline constexpr TextPair kPressOnly{"Данная программа предназначена\nдля КРН типа ПРЕСС!",
                                     "It is for KRN type PRESS only!"};
// A start line: time, mass "->" layer "->", the kind (the zone texts' "Обжиг " and
// "Прессование "), then the values.
inline constexpr TextPair kNameSeparator{"->", "->"};
inline constexpr TextPair kCycles{" циклов: ", " cycles: "};

inline constexpr TextPair kAbortQuestion{"Прервать выполнение программы?", "Abort the program?"};

// Lines of a run the console followed across a lost link.
inline constexpr TextPair kLinkRestored{" Связь восстановлена, программа продолжается.",
                                        " Link restored, the program goes on."};
inline constexpr TextPair kFurnaceEnded{" Печь завершила программу.",
                                        " The furnace ended the program."};
inline constexpr TextPair kOtherFurnace{" Подключена другая печь, программа прервана.",
                                        " Another furnace is connected, the program is ended."};

// The quick console's pop-up hints raised here.
inline constexpr std::uint8_t kHintProgramAborted = 11;
inline constexpr std::uint8_t kHintPumpOff = 14;

} // namespace krn::texts::runcontrol
