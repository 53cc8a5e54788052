#pragma once

#include "core/TextPair.h"

// Texts of the service procedures: the calibrations, the temperature-correction run, the overheat
// adjustment, the heater firing and the autotest, and the calibration logbook. The "Attention"
// caption and "Нет печи" are the link's (LinkTexts.h).
namespace krn::texts::service {

// A procedure refused while the furnace is busy.
inline constexpr TextPair kProcessInProgress{"Идёт выполнение программы!",
                                             "There were process in progress!"};

// Calibrations (the service window).
inline constexpr TextPair kAwaitVacuumDump{"Дождитесь сброса вакуума!",
                                           "Await valve rarefaction dumping!"};
inline constexpr TextPair kAdjustVacuumChannel{"Калибровка вакуум системы",
                                               "Adjust vacuum channel"};
inline constexpr TextPair kEllipsis{"...", "..."};
inline constexpr TextPair kAbortCalibration{" Калибровка прервана.", " Abort calibration."};
inline constexpr TextPair kCalibrationCompleted{"Калибровка завершена", "Calibration complited"};
inline constexpr TextPair kDriveCalibration{" Калибровка дигателя...", " Drive calibration..."};
inline constexpr TextPair kTemperatureCorrection{" Коррекция T°C...", " T°C correction..."};

// The overheat adjustment (the office window).
inline constexpr TextPair kStart{"Пуск", "Start"};
inline constexpr TextPair kAborted{"Прервано", "Aborted"};
inline constexpr TextPair kOverheatAdjustment{"Настройка защиты", "Overheat adjustment"};
inline constexpr TextPair kOverheatProgramFinished{"Программа завершена", "Program finished"};
inline constexpr TextPair kOverheatCompleted{"Настройка автоматической защиты успешно завершена.",
                                             "Overheat adjustment completed successfully."};

// The heater firing.
inline constexpr TextPair kAbortHeaterFiring{"Прервать обжиг нагревателя?",
                                             "Abort the heater firing?"};

// The autotest.
inline constexpr TextPair kAutotestCompletedCaption{"Автотест завершен", "Autotest completed"};
inline constexpr TextPair kAutotestCompleted{
    "Проверка работоспособности прошла успешно.\nКРН готова к дальнейшей эксплуатации.",
    "Autotest completed successfully.\nKRN ready to use."};

// The calibration logbook, followed by the reason.
inline constexpr TextPair kLogbookNotWritten{" Журнал калибровок не записан: ",
                                             " Calibration logbook not written: "};

} // namespace krn::texts::service
