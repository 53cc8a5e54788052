#pragma once

#include "core/TextPair.h"

// Texts of the telemetry files: the box and log lines of a save that failed, and the log line of
// one that was written. A folder that cannot be created is told in the data folders' own words.
namespace krn::texts::telemetry {

inline constexpr TextPair kSaveFailedCaption{"Ошибка", "Error"};
inline constexpr TextPair kSaveFailed{"Не удалось сохранить телеметрию в файл\n",
                                      "Could not save the telemetry to the file\n"};
inline constexpr TextPair kUnstorableName{
    "Название массы или слоя нельзя сохранить в файл. Телеметрия не сохранена в файл\n",
    "A mass or layer name cannot be stored in the file. The telemetry was not saved to the "
    "file\n"};
// Log lines, the file's path after them.
inline constexpr TextPair kLogSaved{" Телеметрия сохранена: ", " Telemetry saved: "};
inline constexpr TextPair kLogNotSaved{" Телеметрия не сохранена: ", " Telemetry not saved: "};

} // namespace krn::texts::telemetry
