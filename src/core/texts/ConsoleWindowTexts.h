#pragma once

#include "core/TextPair.h"

// Captions and hints of the standard console window (`TForm1`), in the order the window relabels
// itself.
namespace krn::texts::form1 {

// Firing and pressing parameter labels.
inline constexpr TextPair temperature{"Температура", "Temperature"};
inline constexpr TextPair time{"Время", "Time"};
inline constexpr TextPair level{"Уровень", "Level"};
inline constexpr TextPair closing{"Закрывание", "Closing"};
inline constexpr TextPair speed{"Скорость", "Speed"};
inline constexpr TextPair firing{"Обжиг", "Firing"};
inline constexpr TextPair vacuumOn{"Включение", "On"};
inline constexpr TextPair vacuumOff{"Выключение", "Off"};
inline constexpr TextPair minutes{"мин", "min"};
inline constexpr TextPair degreesPerMinute{"°C/мин", "°C/min"};
inline constexpr TextPair minutesSeconds{"мм:сс", "mm:ss"};
inline constexpr TextPair minutesSecondsOrDegrees{"мм:сс <-> °C", "mm:ss <-> °C"};
inline constexpr TextPair minutesSecondsOrSeconds{"мм:сс <-> сек", "mm:ss <-> sec"};
inline constexpr TextPair seconds{"сек", "sec"};
inline constexpr TextPair percent{"%", "%"};

// Firing stage group boxes.
inline constexpr TextPair preDrying{"1.Предварительная сушка", "1.Predrying"};
inline constexpr TextPair drying{"2.Сушка", "2.Drying"};
inline constexpr TextPair preHeating{"3.Предварительный нагрев", "3.Preheating"};
inline constexpr TextPair heating{"4.Нагрев", "4.Heating"};
inline constexpr TextPair cooling{"5.Охлаждение", "5.Cooling"};
inline constexpr TextPair tempering{"6.Закалка", "6.Tempering"};
inline constexpr TextPair opening{"7.Открывание", "7.Opening"};
inline constexpr TextPair vacuum{"Вакуум", "Vacuum"};

// Pressing stage group boxes.
inline constexpr TextPair readyPress{"1.Готовность", "1.Preparedness"};
inline constexpr TextPair heatPress{"2.Нагрев", "2.Heating"};
inline constexpr TextPair firingPress{"3.Обжиг", "3.Firing"};
inline constexpr TextPair pressPress{"4.Прессование", "4.Pressing"};
inline constexpr TextPair openPress{"5.Открывание", "5.Opening"};

// Menu items.
inline constexpr TextPair mmAddition{"Настройки", "Settings"};
inline constexpr TextPair mmService{"Сервисные", "Services"};
inline constexpr TextPair mmOffice{"Служебные", "Offices"};
inline constexpr TextPair mmServiceBasic{"Общие настройки", "Basic Services"};
inline constexpr TextPair mmAutotest{"Автотест", "Autotest"};
inline constexpr TextPair mmView{"Режим", "Mode"};
inline constexpr TextPair mmQuickMode{"Экспресс", "Express"};
inline constexpr TextPair mmStandardMode{"Стандартный", "Standard"};
inline constexpr TextPair mmNightMode{"Ночной режим", "Night mode"};
inline constexpr TextPair mmPort{"Выбор порта", "COM-port sets"};
inline constexpr TextPair mmOpen{"Открыть", "Open"};
inline constexpr TextPair mmExit{"Выход", "Exit"};
inline constexpr TextPair mmVersion{"Версия печи", "Furnace version"};
inline constexpr TextPair mmFile{"Файл", "File"};
inline constexpr TextPair mmHelp1{"Помощь", "Help"};
inline constexpr TextPair mmAbout1{"О программе", "About"};
inline constexpr TextPair mmPair{"Сопряжение", "Pairing"};
inline constexpr TextPair mmSerialNumber{"Серийный номер", "Serial number"};
inline constexpr TextPair mmProgram{"Программа", "Program"};
inline constexpr TextPair mmServer{"Сервер", "Server"};
inline constexpr TextPair mmAdd{"Добавить", "Add"};
inline constexpr TextPair mmSave{"Сохранить массы...", "Save masses..."};
inline constexpr TextPair mmPrint{"Печать...", "Print..."};
inline constexpr TextPair mmSaveTmt{"Сохранить телеметрию", "Save telemetry"};
inline constexpr TextPair mmEdit{"Параметры", "Parameters"};
inline constexpr TextPair mmCopy{"Копировать", "Copy"};
inline constexpr TextPair mmPaste{"Вставить", "Paste"};

// Speed-button captions.
inline constexpr TextPair sbStartPrg{"Пуск", "Start"};
inline constexpr TextPair sbStopPrg{"Стоп", "Stop"};
inline constexpr TextPair sbChamberOpen{"Открыть", "Open"};
inline constexpr TextPair sbChamberClose{"Закрыть", "Close"};
inline constexpr TextPair sbMnlHeat{"Нагрев", "Heater"};
inline constexpr TextPair sbMnlPump{"Насос", "Pump"};
inline constexpr TextPair sbExit{"Выход", "Exit"};

// Speed-button hints.
inline constexpr TextPair hintOpenFile{"Открыть файл", "Open file"};
inline constexpr TextPair hintAddFile{"Добавить из файла", "Add from file"};
inline constexpr TextPair hintSaveFile{"Сохранить массы...", "Save masses..."};
inline constexpr TextPair hintStartPrg{"Запуск программы", "Start program"};
inline constexpr TextPair hintStopPrg{"Прервать программу", "Abort program"};
inline constexpr TextPair hintExit{"Выход", "Exit"};
inline constexpr TextPair hintTemperature{"Температура в камере", "Temperature in chamber"};
inline constexpr TextPair hintPressure{"Разрежение в камере", "Rarefaction in chamber"};
inline constexpr TextPair hintChamberOpen{"Открыть камеру", "Open chamber"};
inline constexpr TextPair hintChamberClose{"Закрыть камеру", "Close chamber"};
inline constexpr TextPair hintRst{"Сброс", "Reset"};
inline constexpr TextPair hintMnlHeat{"Включение/выключение нагревателя", "Heater ON/OFF"};
inline constexpr TextPair hintMnlPump{"Включение/выключение вакуумнасоса", "Pump ON/OFF"};

// Lists, pages and panel titles.
inline constexpr TextPair cbCycleProg{"Циклическая", "Cycle Programm"};
inline constexpr TextPair firingPage{"Обжиг ", "Firing "};
inline constexpr TextPair pressingPage{"Прессование ", "Pressing "};
inline constexpr TextPair doubleClickRename{"Двойной клик для переименования",
                                            "Double click for rename"};
inline constexpr TextPair lblMass{"Масса [Z]", "Mass [Z]"};
inline constexpr TextPair lblLayer{"Слой [X]", "Layer [X]"};
inline constexpr TextPair lblParameters{"Параметры [N]", "Parameters [N]"};
inline constexpr TextPair lblMessages{"Сообщения", "Messages"};

// The send button that programs the controller with the library, and its menu item.
inline constexpr TextPair btnSend{"прогр ПУ", "progr CC"};

} // namespace krn::texts::form1
