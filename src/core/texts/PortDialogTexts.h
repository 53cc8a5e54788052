#pragma once

#include "core/TextPair.h"

// Texts of the port selection dialog (`TfSelPort`). Its caption is the menu item that opens it
// (texts::form1::mmPort), its OK button the entry dialog's "O&K" and its language items the
// console's.
namespace krn::texts::portDialog {

inline constexpr TextPair kChoosePort{"Выберите порт для подключения",
                                      "Set COM-port for connection"};
inline constexpr TextPair kSearchingPorts{"Выполняется поиск доступных портов. Ждите...",
                                          "Searching for available ports. Please wait..."};
inline constexpr TextPair kConnectionLost{"Потеряна связь с КРН", "KRN Connection Lost"};
inline constexpr TextPair kHelpHint{
    "Если программа самостоятельно (около одной минуты, в зависимости от количества "
    "подключенных печей) не обнаружила печь, выберите порт подключения к КРН вручную или "
    "перезагрузите программу.",
    "Select Port manually if program can't find KRN, or restart the program."};

// The search button and the automatic search box keep their Russian captions in both languages:
// the dialog never relabels them.
inline constexpr TextPair kSearchButton{"ПОИСК", "ПОИСК"};
inline constexpr TextPair kAutomaticSearch{"Автоматический поиск КРН", "Автоматический поиск КРН"};

} // namespace krn::texts::portDialog
