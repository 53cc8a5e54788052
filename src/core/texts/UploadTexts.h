/*
 * Holds the texts of the telemetry upload as TextPair constants: the settings dialog's labels, the
 * box shown when no server address is set, and the pieces of its log lines. A log line is built
 * from a prefix here, followed by a value or by one of the end reasons kEndTimeUp to kEndRefused.
 */
#pragma once

#include "core/TextPair.h"

// Texts of the telemetry upload: its dialog, its box and its log lines.
namespace krn::texts::upload {

// `TFormSetTelemetry`.
inline constexpr TextPair kHeadTelemetry{"Установка параметров связи", "Setting parameters"};
// The period is given in seconds and the duration in minutes, the same units that kLogStarted
// names.
inline constexpr TextPair kPeriod{"Периодичность, сек:", "Periodicity, sec:"};
inline constexpr TextPair kDuration{"Продолжительность, мин:", "Duration, min:"};
inline constexpr TextPair kStart{"Начать передачу", "Start telemetry"};
inline constexpr TextPair kStop{"Прервать передачу", "Stop telemetry"};
inline constexpr TextPair kActive{"Передача данных активна", "Telemetry in progress"};
inline constexpr TextPair kHelp{
    "Задаётся Продолжительность передачи телеметрии - общее время (в минутах) передачи данных на "
    "сервер и Периодичность - интервалы времени (в секундах) между передачами данных.",
    "Duration of telemetry in minutes. Periodicity discrete time in seconds."};
// The number of forms after it.
inline constexpr TextPair kWaiting{"Ожидают отправки: ", "Waiting to be sent: "};

// Start without a usable server address.
inline constexpr TextPair kNoServerCaption{"Ошибка", "Error"};
// The caption and the message make up one box; kNoServerError gives the same cause in a shorter
// lowercase form.
inline constexpr TextPair kNoServer{"Адрес сервера телеметрии не задан.",
                                    "The telemetry server address is not set."};

// Log lines. The period and the duration follow the start's line.
inline constexpr TextPair kLogStarted{
    " Передача телеметрии начата, период (с) / длительность (мин): ",
    " Telemetry upload started, period (s) / duration (min): "};
// The end's line, its reason after it.
inline constexpr TextPair kLogEnded{" Передача телеметрии завершена: ",
                                    " Telemetry upload ended: "};
// Five end reasons, each a lowercase phrase with no full stop, written after kLogEnded.
inline constexpr TextPair kEndTimeUp{"время передачи истекло", "its time ran out"};
inline constexpr TextPair kEndStopped{"прервана оператором", "stopped by the operator"};
inline constexpr TextPair kEndProgram{"программа завершена или прервана",
                                      "the program ended or was aborted"};
inline constexpr TextPair kEndRestarted{"начата новая передача", "a new upload was started"};
inline constexpr TextPair kEndRefused{"сервер отклонил данные", "the server refused the data"};
// The server's status or the transport's error follows.
inline constexpr TextPair kLogRefused{" Сервер телеметрии отклонил данные, они удалены: ",
                                      " The telemetry server refused the data, it was dropped: "};
// Unlike kLogRefused, where the data is dropped, this line says the data stays queued;
// kLogServerBack answers it once the server can be reached again.
inline constexpr TextPair kLogServerLost{
    " Сервер телеметрии недоступен, данные ждут отправки: ",
    " The telemetry server cannot be reached, the data waits to be sent: "};
inline constexpr TextPair kLogServerBack{" Сервер телеметрии снова доступен",
                                         " The telemetry server can be reached again"};
// The wording states the overflow rule: the oldest data gives way.
inline constexpr TextPair kLogQueueFull{
    " Очередь телеметрии заполнена, самые старые данные удалены",
    " The telemetry queue is full, the oldest data was dropped"};
// The queue file's path follows.
inline constexpr TextPair kLogQueueNotWritten{" Очередь телеметрии не записана: ",
                                              " The telemetry queue could not be written: "};
// Lowercase with no full stop, like the end reasons, so it can follow a log prefix.
inline constexpr TextPair kNoServerError{"адрес сервера не задан", "no server address is set"};

} // namespace krn::texts::upload
