#pragma once

#include "core/TextPair.h"

// Texts of a running program: the pieces the zone texts are built of (with parameter values in
// between) and the pieces of the window captions and the quick console's start button.
namespace krn::texts::run {

// Zone texts, in the order they are put together.
inline constexpr TextPair kPrepare{"Подготовка к выполнению программы", "Prepare to program work"};
inline constexpr TextPair kTime{"Время ", "Time "};
inline constexpr TextPair kMinAtPredrying{" мин на Т предсушки, ", " min at T predrying, "};
inline constexpr TextPair kCelsius{"°C", "°C"};
inline constexpr TextPair kHeatingForDrying{"Нагрев камеры до Т сушки, ",
                                            "Heating chamber for T drying, "};
inline constexpr TextPair kClosingAtLevel{"Закрывание камеры на уровень ",
                                          "Closing chamber at level "};
inline constexpr TextPair kPercentFor{"% за ", "% for "};
inline constexpr TextPair kMinutes{" мин", " min"};
inline constexpr TextPair kMinAtDrying{" мин на Т сушки, ", " min at T drying, "};
inline constexpr TextPair kHeatingForPreheating{"Нагрев камеры до Т предварительного нагрева, ",
                                                "Heating chamber for T preheating, "};
inline constexpr TextPair kMinAtPreheating{" мин на Т предварительного нагрева, ",
                                           " min at T preheating, "};
inline constexpr TextPair kChamberClosing{"Закрывание камеры", "Chamber closing"};
inline constexpr TextPair kHeatingForFiring{"Нагрев камеры до Т обжига, ",
                                            "Heating chamber for T firing, "};
inline constexpr TextPair kCelsiusAtSpeed{"°C со скоростью ", "°C at speed "};
inline constexpr TextPair kCelsiusPerMinute{"°C/мин", "°C/min"};
inline constexpr TextPair kFiring{"Обжиг ", "Firing "};
inline constexpr TextPair kSecAtHeating{" сек на Т нагрева, ", " sec at T heating, "};
inline constexpr TextPair kCoolingForCooling{"Охлаждение камеры до Т охлаждения, ",
                                             "Cooling chamber for T cooling, "};
inline constexpr TextPair kCelsiusFor{"°C за ", "°C for "};
inline constexpr TextPair kTempering{"Закалка ", "Tempering "};
inline constexpr TextPair kMinAtCooling{" мин на Т охлаждения, ", " min at T cooling, "};
inline constexpr TextPair kCoolingForOpening{"Охлаждение камеры до Т открывания, ",
                                             "Cooling chamber for T opening, "};
inline constexpr TextPair kOpeningFor{"Открывание камеры за ", "Opening chamber for "};
inline constexpr TextPair kPressing{"Прессование ", "Pressing "};
inline constexpr TextPair kFinished{"Программа завершена", "Program finished"};

// Captions: " - " the remaining time and its unit, stand-by, the cycles still to run.
inline constexpr TextPair kRemaining{"Осталось:", "Duration:"};
inline constexpr TextPair kStandbySuffix{" - Ночной режим", " - Standby mode"};
inline constexpr TextPair kCyclesSuffix{" - Nц: ", " - Nc: "};

// The quick console's start/pause button.
inline constexpr TextPair kStartButton{"Пуск [&A]", "Start [&A]"};
inline constexpr TextPair kPauseButton{"Пауза [&A]", "Pause [&A]"};

// Vacuum alarms of a running program, under the caption "Внимание" | "Attention".
inline constexpr TextPair kLowVacuumNotice{"Низкий вакуум!\nВключен режим \"MAX\"",
                                           "Low Vacuum Level!\nChange to \"MAX\" mode"};
inline constexpr TextPair kVacuumSystemQuestion{"Неисправна вакуум-система!\nПрервать программу?",
                                                "Vacuum System Defective!\nAbort program?"};
inline constexpr TextPair kLowLevelQuestion{"Низкий уровень разрежения!\nПрервать программу?",
                                            "Low Vacuum Level!\nAbort program?"};
inline constexpr TextPair kAbortProgram{" Прерывание программы.", " Abort the program."};

// Why the end-of-program sound is the console's chime and not the user's file.
inline constexpr TextPair kEndSoundNotChosen{
    " Звук конца программы не выбран, звучит сигнал консоли.",
    " No end-of-program sound file is chosen; the console's chime plays."};
inline constexpr TextPair kEndSoundMissing{
    " Файл звука конца программы не найден, звучит сигнал консоли.",
    " The end-of-program sound file is not found; the console's chime plays."};
inline constexpr TextPair kEndSoundUnplayable{
    " Файл звука конца программы не воспроизводится (нужен файл WAVE PCM), звучит сигнал "
    "консоли.",
    " The end-of-program sound file cannot be played (a PCM WAVE file is needed); the console's "
    "chime plays."};

} // namespace krn::texts::run
