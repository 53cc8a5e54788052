#pragma once

#include "core/TextPair.h"

// Texts of finding and watching the furnace: the search's log lines, the poll cycle's packet
// error label, the reactions to the furnace's modes and the run control lines they cause. The
// link's port lines (" закрыт.", " успешно открыт.", "Нет печи", ...) are in LinkTexts.h.
namespace krn::texts::supervision {

// Port search and device arrival.
inline constexpr TextPair searchingDevice{"Поиск устройства...", "Searching for device..."};
inline constexpr TextPair furnaceNotFound{" печь не найдена.", " furnace not found."};
inline constexpr TextPair portNotSelected{"Порт не выбран.", "COM-port not selected."};
// An arrived furnace: " '" product "' s/n:" device identity.
inline constexpr TextPair arrivedProductOpen{" '", " '"};
inline constexpr TextPair arrivedSerial{"' s/n:", "' s/n:"};

// The main console's packet error label: "PacketERR=" count "," command.
inline constexpr TextPair packetError{"PacketERR=", "PacketERR="};

// Error mode: the box, its log line and the diagnostic line.
inline constexpr TextPair error{"Ошибка", "Error"};
inline constexpr TextPair diagTemperature{" T=", " T="};
inline constexpr TextPair diagVacuum{"°C P=", "°C P="};
inline constexpr TextPair diagStateBits{"% controll_dev=", "% controll_dev="};
inline constexpr TextPair diagZone{" status_zone=", " status_zone="};
inline constexpr TextPair diagMode{" krn_mode=", " krn_mode="};
inline constexpr TextPair diagZoneTime{" time_zone=", " time_zone="};
inline constexpr TextPair diagError{" num_error=", " num_error="};

// Finish mode.
inline constexpr TextPair programFinished{"Программа завершена", "Program finished"};
inline constexpr TextPair printReportQuestion{"Программа завершена.\n\nРаспечатать отчёт?",
                                              "Program finished.\n\nPrint Report?"};

// Night mode.
inline constexpr TextPair nightMode{"Спящий режим", "Night mode"};
inline constexpr TextPair nightModeNotice{"Печь находится в Спящем режиме.\nДля выхода нажмите "
                                          "кнопку OK.",
                                          "Furnace is in Night mode.\nPress OK button for exit."};
inline constexpr TextPair aborted{" прерван.", " aborted."};
inline constexpr TextPair takeOffWork{"Снимите работу!", "Take off work!"};

// Stand-by mode, after the status text.
inline constexpr TextPair standbyMode{" - Ночной режим", " - Standby mode"};

// A pressing program at its pressing zone (the English text is as the furnace's maker wrote it).
inline constexpr TextPair installFlask{"Установите опоку", "Install the \u043epok"};

// Run control.
inline constexpr TextPair launchProgram{" Запуск программы.", " Launch the program."};

} // namespace krn::texts::supervision
