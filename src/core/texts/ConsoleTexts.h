#pragma once

#include "core/TextPair.h"

// Texts of the console's start-up, shutdown and its own commands (pairing, version, night mode,
// about).
namespace krn::texts::console {

inline constexpr TextPair kAppTitle{"KRN CONSOLE", "KRN CONSOLE"};
inline constexpr TextPair kAttention{"Внимание", "Attention"};
inline constexpr TextPair kProgramInProgress{"Идёт выполнение программы!", "Program in progress!"};
inline constexpr TextPair kUnknown{"Неизвестно", "Unknown"};
inline constexpr TextPair kNoFurnace{"Нет печи", "No furnace"};

// The last line the console writes to the message log before it goes down.
inline constexpr TextPair kShutdownLogLine{" //-----------------------------",
                                           " //-----------------------------"};
inline constexpr TextPair kSaveChangedPrograms{"Параметры программ были изменены.\nСохранить?",
                                               "Save changed parameters of programs?"};

inline constexpr TextPair kSetNightMode{"Перейти в Ночной режим?", "Set Night mode?"};
inline constexpr TextPair kNightModeModels{"Этот режим для КРН 2.0 ГРАНДЕ и выше.",
                                           "This mode for KRN 2.0 GRANDE and higher."};

inline constexpr TextPair kAboutText{
    "KRN CONSOLE\n\nПульт управления зуботехнической вакуумной печью КРН: библиотека программ "
    "обжига и прессования, связь с печью, выполнение и контроль программ, сервисные "
    "процедуры.\n\n© «Кестор»",
    "KRN CONSOLE\n\nOperator console of the KRN dental vacuum furnace: library of firing and "
    "pressing programs, furnace link, running and watching programs, service "
    "procedures.\n\n© «Kestor»"};
inline constexpr TextPair kAboutVersion{"Версия ", "Version "};

// The language items of the menus; each shows its language's own name in both languages.
inline constexpr TextPair kRussianItem{"&Русский", "&Русский"};
inline constexpr TextPair kEnglishItem{"&English", "&English"};

} // namespace krn::texts::console
