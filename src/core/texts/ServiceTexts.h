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

// The service window's start buttons.
inline constexpr TextPair kStartF9{"Пуск [F9]", "Start [F9]"};
inline constexpr TextPair kStopF9{"Стоп [F9]", "Break [F9]"};
inline constexpr TextPair kHeatF9{"Нагрев [F9]", "Heat [F9]"};

// The drive calibration's page: "Открывание: 10сек, 1530".
inline constexpr TextPair kOpeningTime{"Открывание: ", "Opening: "};
inline constexpr TextPair kClosingTime{"Закрывание: ", "Closing: "};
inline constexpr TextPair kSeconds{"сек", "sec"};

// The office window's parameter labels.
inline constexpr TextPair kThermocoupleOffset{"Смещение термопары:", "Thermocouple offset:"};
inline constexpr TextPair kVacuumOffset{"Смещение вакуума:", "Vacuum offset:"};
inline constexpr TextPair kCoefficient1{"Коэф-т термопары 1:", "Thermocouple 1 coeff.:"};
inline constexpr TextPair kCoefficient2{"Коэф-т термопары 2:", "Thermocouple 2 coeff.:"};
inline constexpr TextPair kClosingPulses{"Закрывание, имп.:", "Closing, pulses:"};
inline constexpr TextPair kOpeningPulses{"Открывание, имп.:", "Opening, pulses:"};
inline constexpr TextPair kAmbientOffset{"Смещение комнатной:", "Ambient T°C offset:"};
inline constexpr TextPair kVacuumCoefficient{"Коэф-т вакуумного тракта:", "Vacuum channel coeff.:"};
inline constexpr TextPair kOverheatProtection{"Автоматическая защита:", "Overheat protection:"};

// The overheat adjustment (the office window).
inline constexpr TextPair kStart{"Пуск", "Start"};
inline constexpr TextPair kStop{"Стоп", "Stop"};
inline constexpr TextPair kAborted{"Прервано", "Aborted"};
inline constexpr TextPair kOverheatAdjustment{"Настройка защиты", "Overheat adjustment"};
inline constexpr TextPair kOverheatProgramFinished{"Программа завершена", "Program finished"};
inline constexpr TextPair kOverheatCompleted{"Настройка автоматической защиты успешно завершена.",
                                             "Overheat adjustment completed successfully."};

// The heater firing: its dialog's label, its steps, and a step it does not know.
inline constexpr TextPair kZone{"Участок", "Zone"};
inline constexpr TextPair kChamberOpening{"Открывание камеры", "Chamber opening"};
inline constexpr TextPair kPreparing{"Подготовка", "Preparing"};
inline constexpr TextPair kHoldingOneHour{"Выдержка 1 час", "Holding 1 hour"};
inline constexpr TextPair kChamberClosing{"Закрывание камеры", "Chamber closing"};
inline constexpr TextPair kHeatingTo1000{"Нагрев до 1000°C @ 50°C/мин",
                                         "Heating till 1000°C @ 50°C/min"};
inline constexpr TextPair kHoldingFourHours{"Выдержка 4 часа", "Holding 4 hours"};
inline constexpr TextPair kCoolingTo400{"Охлаждение до 400°C", "Cooling till 400°C"};
inline constexpr TextPair kFiringFinished{"Обжиг завершён!", "Firing finished!"};
inline constexpr TextPair kWrongStep{"!WRONG!", "!WRONG!"};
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
