/*
 * Holds the standard console window's captions, hints and menu items as compile-time pairs, with
 * the Russian text first and the English second in every one, grouped by the kind of control they
 * label.
 */
#pragma once

#include "core/TextPair.h"

// Captions and hints of the standard console window (`TForm1`), in the order the window relabels
// itself.
namespace krn::texts::form1 {

// Firing and pressing parameter labels.
inline constexpr TextPair kTemperature{"Температура", "Temperature"};
inline constexpr TextPair kTime{"Время", "Time"};
inline constexpr TextPair kLevel{"Уровень", "Level"};
inline constexpr TextPair kClosing{"Закрывание", "Closing"};
inline constexpr TextPair kSpeed{"Скорость", "Speed"};
inline constexpr TextPair kFiring{"Обжиг", "Firing"};
// The Russian sides read as switching on and off, while the English sides are shortened to On and
// Off.
inline constexpr TextPair kVacuumOn{"Включение", "On"};
inline constexpr TextPair kVacuumOff{"Выключение", "Off"};
inline constexpr TextPair kMinutes{"мин", "min"};
inline constexpr TextPair kDegreesPerMinute{"°C/мин", "°C/min"};
inline constexpr TextPair kMinutesSeconds{"мм:сс", "mm:ss"};
inline constexpr TextPair kMinutesSecondsOrDegrees{"мм:сс <-> °C", "mm:ss <-> °C"};
inline constexpr TextPair kMinutesSecondsOrSeconds{"мм:сс <-> сек", "mm:ss <-> sec"};
inline constexpr TextPair kSeconds{"сек", "sec"};
// Holds the same text in both languages.
inline constexpr TextPair kPercent{"%", "%"};

// Firing stage group boxes.
inline constexpr TextPair kPreDrying{"1.Предварительная сушка", "1.Predrying"};
inline constexpr TextPair kDrying{"2.Сушка", "2.Drying"};
inline constexpr TextPair kPreHeating{"3.Предварительный нагрев", "3.Preheating"};
inline constexpr TextPair kHeating{"4.Нагрев", "4.Heating"};
inline constexpr TextPair kCooling{"5.Охлаждение", "5.Cooling"};
inline constexpr TextPair kTempering{"6.Закалка", "6.Tempering"};
inline constexpr TextPair kOpening{"7.Открывание", "7.Opening"};
inline constexpr TextPair kVacuum{"Вакуум", "Vacuum"};

// Pressing stage group boxes.
inline constexpr TextPair kReadyPress{"1.Готовность", "1.Preparedness"};
// Differs from kHeating only in its number, which is why it is a constant of its own; kFiringPress
// relates to kFiring in the same way.
inline constexpr TextPair kHeatPress{"2.Нагрев", "2.Heating"};
inline constexpr TextPair kFiringPress{"3.Обжиг", "3.Firing"};
inline constexpr TextPair kPressPress{"4.Прессование", "4.Pressing"};
inline constexpr TextPair kOpenPress{"5.Открывание", "5.Opening"};

// Menu items.
inline constexpr TextPair kMmAddition{"Настройки", "Settings"};
inline constexpr TextPair kMmService{"Сервисные", "Services"};
inline constexpr TextPair kMmOffice{"Служебные", "Offices"};
inline constexpr TextPair kMmServiceBasic{"Общие настройки", "Basic Services"};
inline constexpr TextPair kMmAutotest{"Автотест", "Autotest"};
inline constexpr TextPair kMmView{"Режим", "Mode"};
inline constexpr TextPair kMmQuickMode{"Экспресс", "Express"};
inline constexpr TextPair kMmStandardMode{"Стандартный", "Standard"};
inline constexpr TextPair kMmNightMode{"Ночной режим", "Night mode"};
inline constexpr TextPair kMmPort{"Выбор порта", "COM-port sets"};
// Holds the same pair as kSbChamberOpen. kMmExit, kSbExit and kHintExit also repeat one pair, and
// each can be changed without touching the others.
inline constexpr TextPair kMmOpen{"Открыть", "Open"};
inline constexpr TextPair kMmExit{"Выход", "Exit"};
inline constexpr TextPair kMmVersion{"Версия печи", "Furnace version"};
inline constexpr TextPair kMmFile{"Файл", "File"};
inline constexpr TextPair kMmHelp1{"Помощь", "Help"};
inline constexpr TextPair kMmAbout1{"О программе", "About"};
// Holds the same pair as the entry dialog's kPairingCaption.
inline constexpr TextPair kMmPair{"Сопряжение", "Pairing"};
inline constexpr TextPair kMmSerialNumber{"Серийный номер", "Serial number"};
inline constexpr TextPair kMmProgram{"Программа", "Program"};
inline constexpr TextPair kMmServer{"Сервер", "Server"};
inline constexpr TextPair kMmAdd{"Добавить", "Add"};
// Holds the same pair as kHintSaveFile.
inline constexpr TextPair kMmSave{"Сохранить массы...", "Save masses..."};
inline constexpr TextPair kMmPrint{"Печать...", "Print..."};
inline constexpr TextPair kMmReportPdf{"Сохранить отчёт в PDF...", "Save report as PDF..."};
inline constexpr TextPair kMmSaveTmt{"Сохранить телеметрию", "Save telemetry"};
inline constexpr TextPair kMmEdit{"Параметры", "Parameters"};
inline constexpr TextPair kMmCopy{"Копировать", "Copy"};
inline constexpr TextPair kMmPaste{"Вставить", "Paste"};

// Speed-button captions.
inline constexpr TextPair kSbStartPrg{"Пуск", "Start"};
inline constexpr TextPair kSbStopPrg{"Стоп", "Stop"};
inline constexpr TextPair kSbChamberOpen{"Открыть", "Open"};
inline constexpr TextPair kSbChamberClose{"Закрыть", "Close"};
inline constexpr TextPair kSbMnlHeat{"Нагрев", "Heater"};
inline constexpr TextPair kSbMnlPump{"Насос", "Pump"};
inline constexpr TextPair kSbExit{"Выход", "Exit"};

// Speed-button hints.
inline constexpr TextPair kHintOpenFile{"Открыть файл", "Open file"};
inline constexpr TextPair kHintAddFile{"Добавить из файла", "Add from file"};
inline constexpr TextPair kHintSaveFile{"Сохранить массы...", "Save masses..."};
inline constexpr TextPair kHintStartPrg{"Запуск программы", "Start program"};
inline constexpr TextPair kHintStopPrg{"Прервать программу", "Abort program"};
inline constexpr TextPair kHintExit{"Выход", "Exit"};
inline constexpr TextPair kHintTemperature{"Температура в камере", "Temperature in chamber"};
inline constexpr TextPair kHintPressure{"Разрежение в камере", "Rarefaction in chamber"};
inline constexpr TextPair kHintChamberOpen{"Открыть камеру", "Open chamber"};
inline constexpr TextPair kHintChamberClose{"Закрыть камеру", "Close chamber"};
inline constexpr TextPair kHintRst{"Сброс", "Reset"};
inline constexpr TextPair kHintMnlHeat{"Включение/выключение нагревателя", "Heater ON/OFF"};
inline constexpr TextPair kHintMnlPump{"Включение/выключение вакуумнасоса", "Pump ON/OFF"};

// Lists, pages and panel titles.
inline constexpr TextPair kCbCycleProg{"Циклическая", "Cycle Programm"};
// The trailing space is part of both texts, as it is in the entry dialog's kPressCheckBox.
inline constexpr TextPair kFiringPage{"Обжиг ", "Firing "};
inline constexpr TextPair kPressingPage{"Прессование ", "Pressing "};
inline constexpr TextPair kDoubleClickRename{"Двойной клик для переименования",
                                             "Double click for rename"};
// The bracketed letters are the same on both sides of these three labels.
inline constexpr TextPair kLblMass{"Масса [Z]", "Mass [Z]"};
inline constexpr TextPair kLblLayer{"Слой [X]", "Layer [X]"};
inline constexpr TextPair kLblParameters{"Параметры [N]", "Parameters [N]"};
inline constexpr TextPair kLblMessages{"Сообщения", "Messages"};

// The send button that programs the controller with the library, and its menu item.
inline constexpr TextPair kBtnSend{"прогр ПУ", "progr CC"};

} // namespace krn::texts::form1
