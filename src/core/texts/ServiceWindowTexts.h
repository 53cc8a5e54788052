/*
 * Holds the texts of the service, office, heater firing and autotest windows as TextPair
 * constants, each with the Russian text first and the English one second. The constants are
 * grouped by window in screen order. Pieces such as kSupportLog and kCorrectionLog begin with a
 * space and read as fragments of a longer log line rather than whole sentences.
 */
#pragma once

#include "core/TextPair.h"

// Texts of the service, office and autotest windows and of the settings they change. The
// procedures' own texts are in ServiceTexts.h.
namespace krn::texts::servicewindow {

// The furnace state beside the pages.
inline constexpr TextPair kTemperaturePrefix{"T=", "T="};
// A unit sign that reads the same in both languages and stands after a number.
inline constexpr TextPair kPercent{"%", "%"};

// The service window.
inline constexpr TextPair kServicesCaption{"Сервисные настройки", "Services"};
// Each page caption ends in its own bracketed letter, and no two pages here share one: I, O, P, N,
// M, J, K and L.
inline constexpr TextPair kPageSupport{"T°C поддержания [I]", "T°C idle [I]"};
inline constexpr TextPair kPageClock{"Время и дата [O]", "Time and date [O]"};
inline constexpr TextPair kPageVacuum{"Вакуумный тракт [P]", "Vacuum channel [P]"};
inline constexpr TextPair kPageCorrection{"Коррекция Т°C [N]", "Correction Т°C [N]"};
inline constexpr TextPair kPageDrive{"Калибровка привода [M]", "Drive calibreation [M]"};
inline constexpr TextPair kPageWorkTime{"Наработка ТЭНа [J]", "Heater worktime [J]"};
inline constexpr TextPair kPageCooler{"Вентилятор [K]", "Cooler [K]"};
inline constexpr TextPair kPageValve{"Клапан давления [L]", "Pressure valve [L]"};
// The bounds 0 and 400 exist only in this hint's wording; nothing in this file checks a typed
// value against them.
inline constexpr TextPair kSupportHint{"Tподдержания, 0<T(°C)<400", "Tidle, 0<T(°C)<400"};
// The switch and exit buttons carry letters of their own, Q, A and B, none of which is a page
// letter.
inline constexpr TextPair kOnQ{"Вкл [Q]", "ON [Q]"};
inline constexpr TextPair kOffA{"Выкл [A]", "OFF [A]"};
inline constexpr TextPair kExitB{"Выход [&B]", "Exit [&B]"};
// The leading space lets it follow other text on the same log line; the value is named Tподд in
// Russian and Tsupp in English.
inline constexpr TextPair kSupportLog{" Tподд=", " Tsupp="};
inline constexpr TextPair kVacuumPumpControl{"Управление ВН", "VP control"};
// These endings start with a space and close with a full stop, so they complete a log line that
// names a value first.
inline constexpr TextPair kIncreased{" увеличен.", " increased."};
inline constexpr TextPair kDecreased{" уменьшен.", " decreased."};
// Kv is the vacuum coefficient that kAboutVacuum says may be adjusted after the sensor is
// calibrated.
inline constexpr TextPair kVacuumCoefficientLog{"Kв=", "Kv="};
inline constexpr TextPair kCorrectionLog{" dT=", " dT="};
// Both economy labels read the same in either language.
inline constexpr TextPair kEconomyOff{"---", "---"};
inline constexpr TextPair kEconomyMax{"MAX", "MAX"};
// Goes with kAboutWorkTime: the heater's work time is shown in thousands of counter units.
inline constexpr TextPair kKiloHours{"x1000", "x1000"};

// What each service page is for.
inline constexpr TextPair kAboutSupport{
    "Температура, которую печь держит в камере, пока не выполняет программу.",
    "The temperature the furnace keeps in the chamber while no program runs."};
inline constexpr TextPair kAboutClock{"Часы печи: время и дата в протоколах и отчётах.",
                                      "The furnace's clock: the time and date of its logs and "
                                      "reports."};
// One page covers two tasks, calibrating the sensor with the chamber vented and the pump economy,
// so the text explains both.
inline constexpr TextPair kAboutVacuum{
    "Калибровка датчика вакуума при сброшенном вакууме; затем можно уточнить коэффициент Kв. "
    "Экономия вакуумного насоса: насос поддерживает заданный уровень.",
    "Calibrates the vacuum sensor with the chamber vented; the coefficient Kv may then be "
    "adjusted. Pump economy: the pump only holds the chosen level."};
// The test firing's figures, 960°C and a 10-minute hold, appear here only as wording.
inline constexpr TextPair kAboutCorrection{
    "Сдвигает шкалу температуры всех программ. Нагрев проводит контрольный обжиг при 960°C с "
    "выдержкой 10 минут для сверки с эталоном.",
    "Shifts the temperature scale of every program. Heat runs a test firing at 960°C with a "
    "10-minute hold for comparison with a reference."};
inline constexpr TextPair kAboutDrive{
    "Калибровка привода камеры: печь измеряет время и число импульсов открывания и закрывания.",
    "Calibrates the chamber drive: the furnace times and counts its opening and closing."};
inline constexpr TextPair kAboutWorkTime{"Наработка нагревателя, тысячи единиц счётчика печи.",
                                         "The heater's work time, in thousands of the furnace's "
                                         "counter units."};
inline constexpr TextPair kAboutCooler{"Ручное включение вентилятора охлаждения.",
                                       "Switches the cooling fan by hand."};
inline constexpr TextPair kAboutValve{"Ручное управление клапаном давления.",
                                      "Switches the pressure valve by hand."};

// The office window.
inline constexpr TextPair kOfficeCaption{"Служебные настройки", "Support"};
// The group captions of the office window; the ADC rows after them end in a colon and serve as
// labels for a reading.
inline constexpr TextPair kAmbientGroup{"Комнатная T°C", "T°C ambient"};
inline constexpr TextPair kAdcGroup{"Измерения АЦП", "ADC measurement"};
inline constexpr TextPair kColdJunction{"Холодный спай:", "Cold T-junction:"};
inline constexpr TextPair kVacuumSensor{"Вакуумный датчик:", "Vacuum sensor:"};
inline constexpr TextPair kReperSensor{"Реперный датчик:", "Reper sensor:"};
inline constexpr TextPair kSupplyMinus5{"Питание -5В:", "Supply -5V:"};
inline constexpr TextPair kThermocoupleCoarse{"Термопара грубо:", "T-couple approach:"};
inline constexpr TextPair kThermocouplePrecise{"Термопара точно:", "T-couple exactly:"};
inline constexpr TextPair kMillivolts{"мВ", "mV"};
inline constexpr TextPair kEepromGroup{"Параметры ПЗУ", "EPROM data"};
inline constexpr TextPair kWorkTimeGroup{"Наработка ТЭНа", "Heater worktime"};
inline constexpr TextPair kWorkTimeCounter{"Наработка:", "Work time:"};
inline constexpr TextPair kResourceCounter{"Ресурс:", "Resource:"};
inline constexpr TextPair kRefresh{"Обновить", "Refresh"};
inline constexpr TextPair kReset{"Сброс", "Reset"};
// Asked before the heater worktime counter is cleared, so a reset is never silent.
inline constexpr TextPair kResetCounterQuestion{"Сбросить счётчик наработки ТЭНа?",
                                                "Reset the heater worktime counter?"};
inline constexpr TextPair kHeaterFiringGroup{"Обжиг нагревателя", "Heater firing"};
inline constexpr TextPair kHeaterFiringHint{"Первоначальный обжиг нового нагревателя",
                                            "First firing of a new heater"};
inline constexpr TextPair kOverheatHint{"Программа настройки автоматической защиты от перегрева",
                                        "Adjusts the automatic overheat protection"};
// Tells the user that an edited parameter goes to the furnace as its field is left, with no
// separate save step.
inline constexpr TextPair kAboutOffice{
    "Параметры, которые печь хранит в своей памяти. Изменения уходят в печь при выходе из поля.",
    "The parameters the furnace keeps in its memory. A change goes to the furnace as the field "
    "is left."};
// Shown while the furnace's stored parameters are being read.
inline constexpr TextPair kAwaitingParameters{"Чтение параметров печи...",
                                              "Reading the furnace's parameters..."};

// The heater firing.
inline constexpr TextPair kHeaterFiringCaption{"Обжиг нагревателя", "Heater firing"};
// States that the firing takes about 5 hours and must not be interrupted.
inline constexpr TextPair kHeaterFiringHelp{
    "Первоначальный обжиг нагревателя. Технологическая операция для закалки нового нагревателя. "
    "Продолжительность около 5 часов. Запрещается прерывать этот процесс.",
    "First firing of the heater. A process step that hardens a new heater. It takes about 5 "
    "hours. Do not interrupt it."};

// The autotest window.
inline constexpr TextPair kAutotestCaption{"Автотест", "Autotest"};
inline constexpr TextPair kAutotestHeading{"Проверка работоспособности",
                                           "Checking functionability"};
// The three units checked under kAutotestHeading.
inline constexpr TextPair kUnitHeater{"Нагреватель", "Heater"};
inline constexpr TextPair kUnitVacuum{"Вакуумсистема", "Vacuum-System"};
inline constexpr TextPair kUnitCooling{"Охлаждение", "Cooling"};
inline constexpr TextPair kCancel{"Отмена", "Cancel"};
inline constexpr TextPair kAutotestHelp{
    "Автотест - комплексная проверка КРН. После долгого неиспользования КРН или при "
    "периодическом обслуживании.",
    "question"};

} // namespace krn::texts::servicewindow
