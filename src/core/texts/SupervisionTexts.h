#pragma once

#include "core/TextPair.h"

// Texts of finding and watching the furnace: the search's log lines, the poll cycle's packet
// error label, the reactions to the furnace's modes and the run control lines they cause. The
// link's port lines (" закрыт.", " успешно открыт.", "Нет печи", ...) are in LinkTexts.h.
namespace krn::texts::supervision {

// Port search and device arrival.
inline constexpr TextPair kSearchingDevice{"Поиск устройства...", "Searching for device..."};
inline constexpr TextPair kFurnaceNotFound{" печь не найдена.", " furnace not found."};
inline constexpr TextPair kPortNotSelected{"Порт не выбран.", "COM-port not selected."};
// An arrived furnace: " '" product "' s/n:" device identity.
inline constexpr TextPair kArrivedProductOpen{" '", " '"};
inline constexpr TextPair kArrivedSerial{"' s/n:", "' s/n:"};

// The main console's packet error label: "PacketERR=" count "," command.
inline constexpr TextPair kPacketError{"PacketERR=", "PacketERR="};

// Error mode: the box, its log line and the diagnostic line.
inline constexpr TextPair kError{"Ошибка", "Error"};
inline constexpr TextPair kDiagTemperature{" T=", " T="};
inline constexpr TextPair kDiagVacuum{"°C P=", "°C P="};
inline constexpr TextPair kDiagStateBits{"% controll_dev=", "% controll_dev="};
inline constexpr TextPair kDiagZone{" status_zone=", " status_zone="};
inline constexpr TextPair kDiagMode{" krn_mode=", " krn_mode="};
inline constexpr TextPair kDiagZoneTime{" time_zone=", " time_zone="};
inline constexpr TextPair kDiagError{" num_error=", " num_error="};

// Finish mode.
inline constexpr TextPair kProgramFinished{"Программа завершена", "Program finished"};
inline constexpr TextPair kPrintReportQuestion{"Программа завершена.\n\nРаспечатать отчёт?",
                                               "Program finished.\n\nPrint Report?"};

// Night mode.
inline constexpr TextPair kNightMode{"Спящий режим", "Night mode"};
inline constexpr TextPair kNightModeNotice{"Печь находится в Спящем режиме.\nДля выхода нажмите "
                                           "кнопку OK.",
                                           "Furnace is in Night mode.\nPress OK button for exit."};
inline constexpr TextPair kAborted{" прерван.", " aborted."};
inline constexpr TextPair kTakeOffWork{"Снимите работу!", "Take off work!"};

// Stand-by mode, after the status text.
inline constexpr TextPair kStandbyMode{" - Ночной режим", " - Standby mode"};

// A pressing program at its pressing zone (the English text is as the furnace's maker wrote it).
inline constexpr TextPair kInstallFlask{"Установите опоку", "Install the \u043epok"};

// Run control.
inline constexpr TextPair kLaunchProgram{" Запуск программы.", " Launch the program."};

} // namespace krn::texts::supervision
