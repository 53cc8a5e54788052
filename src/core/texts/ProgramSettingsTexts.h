/*
 * Holds the Russian and English captions, hints and messages of the program settings window as
 * constant TextPair values, with the Russian text first in each pair. The labels cover the
 * end-of-program sound (a system sound, or a WAVE file path with a browse button and help text),
 * the end-of-program window, saving, and downloading masses. The last four messages report a
 * rejected sound file, a failed save, a missing server setting and a page that could not be
 * opened.
 */
#pragma once

#include "core/TextPair.h"

// Texts of the program settings window (`TFormTuneProg`).
namespace krn::texts::tune {

inline constexpr TextPair kCaption{"Настройки программы", "Program's tunes"};
inline constexpr TextPair kEndProgGroup{"Окончание программы", "Program finish"};
inline constexpr TextPair kSystemSound{"Системный звук", "System sound"};
inline constexpr TextPair kSoundPathHint{"Путь к звуковому файлу", "Path to wave file"};
inline constexpr TextPair kBrowse{"Обзор...", "Browse..."};
inline constexpr TextPair kSoundHelp{
    "Здесь задаётся путь к звуковому файлу в WAVE формате, который будет проигрываться по "
    "окончанию выполнения программы, призывая Пользователя забрать работу. Для каждого "
    "Пользователя звуковой файл задаётся индивидуально.",
    "Path to wave file wich playing at the end of program."};
inline constexpr TextPair kEndProgWindow{"Окно завершения программы", "Program finish window"};
inline constexpr TextPair kSave{"Сохранить", "Save"};
inline constexpr TextPair kSounds{"Звуковое сопровождение", "Edit sounds"};
inline constexpr TextPair kDownloadMasses{"Скачать массы", "Download masses"};
inline constexpr TextPair kAttention{"Внимание", "Attention"};
inline constexpr TextPair kError{"Ошибка", "Error"};

// Each followed by the file's path or the missing setting.
inline constexpr TextPair kNotPlayableWave{
    "Этот файл не является звуковым файлом WAVE в формате PCM и не может быть выбран:\n",
    "This file is not a PCM WAVE sound file and cannot be chosen:\n"};
// Ends in a line break, so the path sits on its own line under the sentence. The server message
// below has no line break and runs straight on into the file name.
inline constexpr TextPair kSaveFailed{"Не удалось сохранить настройки в файл\n",
                                      "Cannot save the settings to\n"};
inline constexpr TextPair kNoServerAddress{
    "Адрес сервера не задан: ключ \"ServiceServer\" в разделе \"KRN SERVER\" файла ",
    "The server address is not set: key \"ServiceServer\" in section \"KRN SERVER\" of "};
inline constexpr TextPair kBrowserNotOpened{"Не удалось открыть страницу:\n",
                                            "Cannot open the page:\n"};

} // namespace krn::texts::tune
