/*
 * Gathers the two-language texts the program library shows for furnace programs. There are three
 * parallel 20-entry tables for firing parameters and three 8-entry tables for pressing parameters,
 * each indexed by parameter number. Field messages, unit labels, message-log line pieces, save and
 * open failure messages, and the file dialogs' titles and filter follow. Entries at the same index
 * in the description, range and change-log tables describe one parameter, so one number picks all
 * three texts. Adding or reordering a parameter therefore means editing every table of that kind
 * at the same position. Each TextPair puts the Russian text before the English.
 */
#pragma once

#include "core/TextPair.h"

#include <array>

// Texts of the program library: parameter descriptions, range texts and change-log names (by
// parameter number), the parameter field messages and the program-file log lines.
namespace krn::texts::programs {

// Parameter descriptions and range texts form the field hints and the body of a failed check's
// message; the change-log names start the value in a parameter change line.
inline constexpr std::array<TextPair, 20> kFiringDescriptions{{
    TextPair{"Т(°С) предсушки ", "Т(°С) predrying "},        // 0
    TextPair{"t(минут) предсушки ", "t(minute) predrying "}, // 1
    TextPair{"Положение столика на уч-ке Сушка, h(%) ",
             "Table position at Drying mode, h(%) "}, // 2
    TextPair{"t(минут) подъема столика до уровня Сушка ",
             "t(minute) table lift to Drying level "}, // 3
    TextPair{"Т(°С) сушки ", "Т(°С) drying "},         // 4
    TextPair{"t(минут) сушки ", "t(minute) drying "},  // 5
    TextPair{"Положение столика на уч-ке Преднагрев,h(%) ",
             "Table position at Predrying mode,h(%) "}, // 6
    TextPair{"t(минут) подъема столика до уровня Преднагрев ",
             "t(minute) table lift to Preheating level "},      // 7
    TextPair{"T(°C) преднагрева ", "T(°C) preheating "},        // 8
    TextPair{"t(минут) преднагрева ", "t(minute) preheating "}, // 9
    TextPair{"Т(°C) нагрева ", "Т(°C) heating "},               // 10
    TextPair{"V(°C/минуту) нагрева ", "V(°C/minute) heating "}, // 11
    TextPair{"t(мин:сек) обжига ", "t(min:sec) firing "},       // 12
    TextPair{"T(°C) охлаждения ", "T(°C) cooling "},            // 13
    TextPair{"t(минут) регулируемого охлаждения, (камера закрыта) ",
             "t(minute). Time of controlled Cooling mode. Chamber closed "},                 // 14
    TextPair{"t(минут) закаливания ", "t(minute) tempering "},                               // 15
    TextPair{"T(°C), при которой  начинает открываться столик ", "T(°C) of table Opening "}, // 16
    TextPair{"t(минут) открывания столика ", "t(minute). Time of table Opening "},           // 17
    TextPair{"Т(°С) включения вакуума ", "Т(°С) of Vacuum ON "},                             // 18
    TextPair{
        "Т(°С) выключения вакуума на уч-ке Нагрев\nt(мин:сек)выключения вакуума на уч-ке Обжиг",
        "Т(°С) of Vacuum Off at Heating mode\nt(min:sec)Vacuum Off at Firing mode"}, // 19
}};

// Range texts spell out the allowed bounds, often in terms of other parameters of the same layer.
// Index 4 (drying temperature) lies between the predrying temperature of index 0 and the
// preheating temperature of index 8. Index 13 (cooling) lies between the opening temperature of
// index 16 and the heating temperature of index 10. Two-line entries such as 0 and 19 put each
// condition on its own line.
inline constexpr std::array<TextPair, 20> kFiringRangeTexts{{
    TextPair{"20 <Т< 700\nТ< Тсушка", "20 <Т< 700\nТ< Тdrying"},                        // 0
    TextPair{"0 <t< 15", "0 <t< 15"},                                                   // 1
    TextPair{"0 <h< h преднагрев", "0 <h< h preheating"},                               // 2
    TextPair{"0 <t< 15", "0 <t< 15"},                                                   // 3
    TextPair{"Тпредсушка <Т< Тпреднагрев", "Т predrying <Т< Т preheating"},             // 4
    TextPair{"0 <t< 15", "0 <t< 15"},                                                   // 5
    TextPair{"h сушка <h< 100", "h drying <h< 100"},                                    // 6
    TextPair{"0 <t< 15", "0 <t< 15"},                                                   // 7
    TextPair{"Tсушка <T< Тнагрев\nПри hпреднагрев<100 Т< 700", "Tdrying <T< Тheating"}, // 8
    TextPair{"0 <t< 15", "0 <t< 15"},                                                   // 9
    TextPair{"Тпреднагрев <Т< 1200", "Тpreheating <Т< 1200"},                           // 10
    TextPair{"1 <V< 140", "1 <V< 140"},                                                 // 11
    TextPair{"00:00 <t< 60:00", "00:00 <t< 60:00"},                                     // 12
    TextPair{"Tоткрывания <T< Tнагрев", "T opening <T< T heating"},                     // 13
    TextPair{"0 <t< 15", "0 <t< 15"},                                                   // 14
    TextPair{"0 <t< 15", "0 <t< 15"},                                                   // 15
    TextPair{"20 <T< Tзакалка", "20 <T< T tempering"},                                  // 16
    TextPair{"0 <t< 15", "0 <t< 15"},                                                   // 17
    TextPair{"Tп-нагрев <T< Tнагрев", "T preheating <T< T heating"},                    // 18
    TextPair{"Tвак.вкл. <T< Tнагрев\n00:00 <t< tобжиг",
             "T vac.on <T< T heating\n00:00 <t< t firing"}, // 19
}};

// Each name gives a zone and a value name and ends in "=" so the value can follow. For example,
// index 12 placed after kLogFiringChange reads " Parameter change: Firing->Heating->Firing=" and
// then the value.
inline constexpr std::array<TextPair, 20> kFiringChangeLogNames{{
    TextPair{"Пред.сушка->Температура=", "Predrying->Temperature="},   // 0
    TextPair{"Пред.сушка->Время=", "Predrying->Hold="},                // 1
    TextPair{"Сушка->Уровень=", "Drying->Level="},                     // 2
    TextPair{"Сушка->Закрывание=", "Drying->Closing="},                // 3
    TextPair{"Сушка->Температура=", "Drying->Temperature="},           // 4
    TextPair{"Сушка->Время=", "Drying->Hold="},                        // 5
    TextPair{"Пред.нагрев->Уровень=", "Preheating->Level="},           // 6
    TextPair{"Пред.нагрев->Закрывание=", "Preheating->Closing="},      // 7
    TextPair{"Пред.нагрев->Температура=", "Preheating->Temperature="}, // 8
    TextPair{"Пред.нагрев->Время=", "Preheating->Hold="},              // 9
    TextPair{"Нагрев->Температура=", "Heating->Temperature="},         // 10
    TextPair{"Нагрев->Скорость=", "Heating->Speed="},                  // 11
    TextPair{"Нагрев->Обжиг=", "Heating->Firing="},                    // 12
    TextPair{"Охлаждение->Температура=", "Cooling->Temperature="},     // 13
    TextPair{"Охлаждение->Время=", "Cooling->Hold="},                  // 14
    TextPair{"Закалка->Время=", "Tempering->Hold="},                   // 15
    TextPair{"Открывание->Температура=", "Opening->Temperature="},     // 16
    TextPair{"Открывание->Время=", "Opening->Hold="},                  // 17
    TextPair{"Вакуум->Включение=", "Vacuum->ON="},                     // 18
    TextPair{"Вакуум->Выключение=", "Vacuum->OFF="},                   // 19
}};

// Pressing parameters are numbered 0 to 7, apart from the firing ones. The firing hold and the
// pressing hold each take two numbers, minutes then seconds (3 and 4, 5 and 6). A 2 min 30 s
// pressing is thus described as 2 under index 5 and 30 under index 6.
inline constexpr std::array<TextPair, 8> kPressingDescriptions{{
    TextPair{"Т(°С) готовности ", "Т(°С) preparedness "},                          // 0
    TextPair{"Т(°C) нагрева ", "Т(°C) heating "},                                  // 1
    TextPair{"V(°C/минуту) нагрева ", "V(°C/minute) heating "},                    // 2
    TextPair{"t(минут) обжига ", "t(minute) firing "},                             // 3
    TextPair{"t(секунд) обжига ", "t(seconds) firing "},                           // 4
    TextPair{"t(минут) прессования ", "t(minute) pressing "},                      // 5
    TextPair{"t(секунд)прессования ", "t(seconds) pressing "},                     // 6
    TextPair{"t(минут) открывания столика ", "t(minute). Time of table Opening "}, // 7
}};

// Minutes and seconds entries alike are bounded by 0 and 59, while index 7's opening time keeps
// the firing tables' 0 to 15 bound. Index 1's heating temperature starts from the preparedness
// temperature of index 0.
inline constexpr std::array<TextPair, 8> kPressingRangeTexts{{
    TextPair{"20 <Т< 700 \nТ< Тнагрев", "20 <Т< 700 \nТ< Т heating"}, // 0
    TextPair{"Tготовности <T< 1200", "T preparedness <T< 1200"},      // 1
    TextPair{"1 <V< 140", "1 <V< 140"},                               // 2
    TextPair{"0 <t< 59", "0 <t< 59"},                                 // 3
    TextPair{"0 <t< 59", "0 <t< 59"},                                 // 4
    TextPair{"0 <t< 59", "0 <t< 59"},                                 // 5
    TextPair{"0 <t< 59", "0 <t< 59"},                                 // 6
    TextPair{"0 <t< 15", "0 <t< 15"},                                 // 7
}};

// Matches the pressing descriptions index for index. The "(min)" and "(sec)" suffixes tell the two
// halves of a hold apart in the log.
inline constexpr std::array<TextPair, 8> kPressingChangeLogNames{{
    TextPair{"Готовность->Температура=", "Prepairing->Temperature="}, // 0
    TextPair{"Нагрев->Температура=", "Heating->Temperature="},        // 1
    TextPair{"Нагрев->Скорость=", "Heating->Speed="},                 // 2
    TextPair{"Обжиг->Время(мин)=", "Firing->Hold(min)="},             // 3
    TextPair{"Обжиг->Время(сек)=", "Firing->Hold(sec)="},             // 4
    TextPair{"Прессование->Время(мин)=", "Pressing->Hold(min)="},     // 5
    TextPair{"Прессование->Время(сек)=", "Pressing->Hold(sec)="},     // 6
    TextPair{"Открывание->Время=", "Opening->Hold="},                 // 7
}};

inline constexpr TextPair kAttention{"Внимание", "Attention"};
inline constexpr TextPair kParameterErrorCaption{"Ошибка в параметре", "Parameter error"};
// The mm:ss form is the one used in the range texts of firing indexes 12 and 19, such as "00:00
// <t< 60:00".
inline constexpr TextPair kWrongTimeFormat{"Неверный формат времени \"мм:сс\"!",
                                           "Wrong time format \"mm:ss\"!"};

// Unit labels of the firing hold and vacuum switch-off fields.
inline constexpr TextPair kUnitMinSec{"мм:сс", "mm:ss"};
// The seconds label suits the pressing tables' seconds entries (indexes 4 and 6). The Celsius
// label is the same in both languages.
inline constexpr TextPair kUnitSeconds{"сек", "sec"};
inline constexpr TextPair kUnitCelsius{"°C", "°C"};

// Hint of a field whose value differs from the factory setting; the factory value follows.
inline constexpr TextPair kFactoryMarkHint{"Параметр изменён\nЗаводская установка ",
                                           "Parameter changed\nFactory setting "};

// Message-log lines (after the time of day).
inline constexpr TextPair kLogFiringChange{" Изменение пар-ра: Обжиг->",
                                           " Parameter change: Firing->"};
inline constexpr TextPair kLogPressingChange{" Изменение пар-ра: Прессование->",
                                             " Parameter change: Pressing->"};
// Endings that follow a program file's name. The Russian tells loaded ("загружен") apart from
// added ("подгружен"), which matches the open and add dialog titles below.
inline constexpr TextPair kLogLoaded{" загружен.", " loaded."};
inline constexpr TextPair kLogAdded{" подгружен.", " loaded2."};
inline constexpr TextPair kLogSaved{" сохранён.", " saved."};
// A program file that exists but could not be read, and a save that could not be written.
inline constexpr TextPair kLogNotRead{" не прочитан: файл повреждён или недоступен.",
                                      " not read: the file is damaged or unreadable."};
inline constexpr TextPair kLogNotSaved{" не сохранён: ошибка записи файла.",
                                       " not saved: the file could not be written."};
inline constexpr TextPair kSaveFailedCaption{"Ошибка", "Error"};
// Like kOpenFailed, ends with a line break so the file's path, written after it, sits on its own
// line.
inline constexpr TextPair kSaveFailed{"Не удалось сохранить массы в файл\n",
                                      "Could not save the masses to the file\n"};
// Unlike kSaveFailed, which blames the write, this message blames a mass or layer name and states
// that the masses were not saved to the file.
inline constexpr TextPair kSaveUnstorableName{
    "Название массы или слоя нельзя сохранить в файл. Массы не сохранены в файл\n",
    "A mass or layer name cannot be stored in the file. The masses were not saved to the file\n"};
inline constexpr TextPair kOpenFailed{"Не удалось прочитать файл масс\n",
                                      "Could not read the masses file\n"};

// Program file dialogs.
inline constexpr TextPair kOpenDialogTitle{"Открыть массы", "Masses: opening"};
inline constexpr TextPair kAddDialogTitle{"Добавить массы", "Masses: adding"};
// The filter alternates a shown name and a pattern separated by '|', which gives two choices: KRN
// files (*.krn) and all files (*.*). It is the same in both languages.
inline constexpr TextPair kFileFilter{"KRN (*.krn)|*.krn|All files|*.*",
                                      "KRN (*.krn)|*.krn|All files|*.*"};

} // namespace krn::texts::programs
