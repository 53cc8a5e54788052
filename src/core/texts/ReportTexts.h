#pragma once

#include "core/TextPair.h"

#include <string_view>

// Texts of the printed firing and pressing reports.
namespace krn::texts::report {

// The print job's name, the same in both languages.
inline constexpr std::string_view kFiringDocument = "KRN Firing Report";
inline constexpr std::string_view kPressingDocument = "KRN Pressing Report";

inline constexpr TextPair kHeaterWorktime{"Наработка ТЭНа", "Heater worktime"};
inline constexpr TextPair kUser{"Пользователь:", "User:"};
inline constexpr TextPair kReportDate{"Дата отчёта:", "Report date:"};
inline constexpr TextPair kMass{"Масса:", "Mass:"};
inline constexpr TextPair kLayer{"Слой:", "Layer:"};
inline constexpr TextPair kFiringParameters{"Параметры обжига:", "Firing parameters:"};
inline constexpr TextPair kThermoprofile{"Термопрофиль:", "Thermoprofile:"};

// Group titles of a firing layer.
inline constexpr TextPair kPredrying{"1.Предварительная сушка", "1.Predrying"};
inline constexpr TextPair kDrying{"2.Сушка", "2.Drying"};
inline constexpr TextPair kPreheating{"3.Предварительный нагрев", "3.Preheating"};
inline constexpr TextPair kHeating{"4.Нагрев", "4.Heating"};
inline constexpr TextPair kCooling{"5.Охлаждение", "5.Cooling"};
inline constexpr TextPair kTempering{"6.Закалка", "6.Tempering"};
inline constexpr TextPair kOpening{"7.Открывание", "7.Opening"};
inline constexpr TextPair kVacuum{"Вакуум", "Vacuum"};

// Group titles of a pressing layer.
inline constexpr TextPair kPreparedness{"1.Готовность", "1.Preparedness"};
inline constexpr TextPair kPressHeating{"2.Нагрев", "2.Heating"};
inline constexpr TextPair kPressFiring{"3.Обжиг", "3.Firing"};
inline constexpr TextPair kPressing{"4.Прессование", "4.Pressing"};
inline constexpr TextPair kPressOpening{"5.Открывание", "5.Opening"};

// The words of the parameter lines.
inline constexpr TextPair kTemperature{"Температура", "Temperature"};
inline constexpr TextPair kTime{"Время", "Time"};
inline constexpr TextPair kMinutes{"мин", "min"};
inline constexpr TextPair kSeconds{"сек", "sec"};
inline constexpr TextPair kLevel{"Уровень", "Level"};
inline constexpr TextPair kClosing{"Закрывание", "Closing"};
inline constexpr TextPair kSpeed{"Скорость", "Speed"};
inline constexpr TextPair kSpeedUnit{"°C/мин", "°C/min"};
inline constexpr TextPair kFiring{"Обжиг", "Firing"};
inline constexpr TextPair kMinSec{"мм:сс", "mm:ss"};
inline constexpr TextPair kVacuumOn{"Включение", "On"};
inline constexpr TextPair kVacuumOff{"Выключение", "Off"};

// Printing the page and saving it as a PDF: the box and the log line of a failure, the file
// choice's filter and a success's log line.
inline constexpr TextPair kFailedCaption{"Ошибка", "Error"};
inline constexpr TextPair kPrintFailed{"Не удалось напечатать отчёт на принтере ",
                                       "The report could not be printed on the printer "};
inline constexpr TextPair kPdfFailed{"Не удалось записать отчёт в файл ",
                                     "The report could not be written to the file "};
inline constexpr TextPair kLogPrintFailed{" Отчёт не напечатан: ", " Report not printed: "};
inline constexpr TextPair kLogPdfFailed{" Отчёт не сохранён: ", " Report not saved: "};
inline constexpr TextPair kLogPdfSaved{" Отчёт сохранён: ", " Report saved: "};
inline constexpr TextPair kPdfFilter{"Документы PDF (*.pdf)", "PDF documents (*.pdf)"};

} // namespace krn::texts::report
