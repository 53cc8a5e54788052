#pragma once

#include "core/TextPair.h"

#include <array>

// Texts of the furnace link: furnace models, modes, chamber states, controller errors, the
// state captions of the consoles and the link's log lines.
namespace krn::texts::link {

inline constexpr TextPair kNoFurnace{"Нет печи", "No furnace"};
inline constexpr TextPair kUnknownModelPanel{"Unknown", "Unknown"};
inline constexpr TextPair kAttention{"Внимание", "Attention"};
inline constexpr TextPair kUnknownModel{"Неизвестный тип печи (id=", "Unknown furnace model (id="};

struct ModelName {
    unsigned code;
    TextPair name;
};

inline constexpr std::array<ModelName, 12> kModelNames{{
    {11, {"КРН 4.1", "KRN 4.1"}},
    {12, {"КРН 4.1K", "KRN 4.1K"}},
    {13, {"КРН 4.2", "KRN 4.2"}},
    {14, {"КРН 4.3", "KRN 4.3"}},
    {15, {"КРН 2.0 ГРАНДЕ", "KRN 2.0 GRANDE"}},
    {16, {"КРН 2.1 ГРАНДЕ", "KRN 2.1 GRANDE"}},
    {21, {"КРН 2.0 ТАБЛЕТ", "KRN 2.0 TABLET"}},
    {22, {"КРН 2.0 ТАБЛЕТ-ПРЕСС", "KRN 2.0 TABLET-PRESS"}},
    {23, {"КРН 2.0 СТУДИО", "KRN 2.0 STUDIO"}},
    {24, {"КРН 2.0 СТУДИО-ПРЕСС", "KRN 2.0 STUDIO-PRESS"}},
    {25, {"КРН 2.0 РОБАСТ", "KRN 2.0 ROBUST"}},
    {26, {"КРН 2.0 РОБАСТ-ПРЕСС", "KRN 2.0 ROBUST-PRESS"}},
}};

struct ModeName {
    unsigned code;
    TextPair name;
};

inline constexpr std::array<ModeName, 12> kModeNames{{
    {0, {"поддержание", "T°C Support"}},
    {10, {"автотест", "Autotest"}},
    {16, {"калибр. двигателя", "Drive calibration"}},
    {21, {"калибр. вакуума", "Vacuum calibration"}},
    {22, {"настройка защиты", "Overheat adjustment"}},
    {26, {"ОШИБКА", "ERROR"}},
    {30, {"завершение", "Finish"}},
    {32, {"программа", "Program"}},
    {34, {"ночной", "Standby"}},
    {35, {"упр. вентилятором", "Fan control"}},
    {36, {"спящий", "Night"}},
    {37, {"обжиг нагревателя", "Heater firing"}},
}};

// Chamber states 0 to 4: the main console's label.
inline constexpr std::array<TextPair, 5> kChamberStates{{
    {"Камера приоткрыта", "Chamber half-open"},
    {"Камера закрывается", "Chamber closing"},
    {"Камера открывается", "Chamber opening"},
    {"Камера закрыта", "Chamber closed"},
    {"Камера открыта", "Chamber opened"},
}};

// Chamber states 0 to 4: the quick console's state line.
inline constexpr std::array<TextPair, 5> kChamberStateLines{{
    {"Камера: приоткрыта", "Chamber: half-open"},
    {"Камера: закрывается", "Chamber: closing"},
    {"Камера: открывается", "Chamber: opening"},
    {"Камера: закрыта", "Chamber: closed"},
    {"Камера: открыта", "Chamber: opened"},
}};

// Controller errors 0 to 18, each with its number line except error 13.
inline constexpr std::array<TextPair, 19> kFurnaceErrors{{
    {"#0\nНеисправен симистор", "#0\nTriac Defective!"},
    {"#1\nНеисправен нагреватель", "#1\nHeating Defective!"},
    {"#2\nОшибка записи в ЭСПЗУ", "#2\nWrite Error in EEPROM"},
    {"#3\nОшибка чтения из ЭСПЗУ", "#3\nRead Error from EEPROM"},
    {"#4\nНеисправен привод!\n\nПроверьте:\n1.ремень\n2.конечники\n3.мотор",
     "#4\nDrive Defective!\n\n Examine:\n1.belt\n2.finite state switches\n3.motor"},
    {"#5\nНеисправны конечники", "#5\nFinite State Switch Defective!"},
    {"#6\nНе подключен реперный датчик", "#6\nReper Sensor Not Connected!"},
    {"#7\nНеисправен реперный датчик", "#7\nReper Sensor Defective!"},
    {"#8\nСбой по питанию > 10 секунд", "#8\nPower Supply Failure > 10 second"},
    {"#9\nНеисправна вакуум-система", "#9\nVacuum System Defective!"},
    {"#10\nНизкий уровень разрежения", "#10\nLow Vacuum Level"},
    {"#11\nНеисправен клапан", "#11\nValve Defective!"},
    {"#12\nСработала защита от перегрева", "#12\nOverheating!"},
    {"Ошибка!", "Error!"},
    {"#14\nОбрыв термопары", "#14\nThermocouple break"},
    {"#15\nОтсутствуют 1Гц импульсы", "#15\n1Hz impulses are not available"},
    {"#16\nОтсутствуют 100Гц импульсы", "#16\n100Hz impulses are not available"},
    {"#17\nНеисправность нагревателя/термопары", "#17\nThermocouple/Heating Defective!"},
    {"#18\nОтсутствует генерация RTC", "#18\nОтсутствует генерация RTC"},
}};

// Shown, after a number line, for an error number the controller's table does not hold.
inline constexpr TextPair kOtherFurnaceError{"Ошибка!", "Error!"};

// The quick console's state lines.
inline constexpr TextPair kModeCaption{"Режим: ", "Mode: "};
inline constexpr TextPair kHeaterCaption{"Нагрев: ", "Heat: "};
inline constexpr TextPair kPumpCaption{"Насос: ", "Pump: "};
inline constexpr TextPair kChamberCaption{"Камера: ", "Chamber: "};
inline constexpr TextPair kPressCaption{"Пресс: ", "Press: "};
inline constexpr TextPair kPaused{"ПАУЗА", "PAUSE"};
inline constexpr TextPair kSwitchedOn{"включен", "ON"};
inline constexpr TextPair kSwitchedOff{"выключен", "OFF"};
inline constexpr TextPair kEconomyOn{"Экономичный режим включен", "Econom mode is ON"};
inline constexpr TextPair kEconomyOff{"Экономичный режим выключен", "Econom mode is OFF"};

// Log lines of opening and closing a port and of supervising the link.
inline constexpr TextPair kPortClosed{" закрыт.", " closed."};
inline constexpr TextPair kPortErrorPrefix{" Ошибка: порт ", " Error: port "};
inline constexpr TextPair kPortCannotOpen{" открыть не удалось.", " can't be opened."};
inline constexpr TextPair kPortOpened{" успешно открыт.", " successfully opened."};
inline constexpr TextPair kSettingPortManually{"Установка порта соединения.",
                                               "Set COM-port manually."};
inline constexpr TextPair kLostConnection{" Потеряна связь с КРН", " Lost connection"};
inline constexpr TextPair kControllerNotAnswering{" Ошибка: пульт не отвечает.",
                                                  " Error: CC haven't response."};
// The console's caption while a COM link is open, followed by the port name.
inline constexpr TextPair kCaptionWithPort{"KRN CONSOLE - ", "KRN CONSOLE - "};
// The port name of a HID link in the log.
inline constexpr TextPair kUsbPortName{"USB", "USB"};

// Log lines of the furnace simulator started in place of a furnace; the first two are followed
// by the program's path.
inline constexpr TextPair kSimulatorNotFound{" Ошибка: не найден симулятор печи: ",
                                             " Error: furnace simulator not found: "};
inline constexpr TextPair kSimulatorNotStarted{" Ошибка: не удалось запустить симулятор печи: ",
                                               " Error: cannot start the furnace simulator: "};
inline constexpr TextPair kSimulatorNoPort{" Ошибка: симулятор печи не сообщил свой порт.",
                                           " Error: the furnace simulator gave no port."};
inline constexpr TextPair kSimulatorEnded{" Симулятор печи завершил работу.",
                                          " The furnace simulator has ended."};

} // namespace krn::texts::link
