/*
 * Renders the outcome of a run preview three ways: as one JSON line for scripts, as readable lines
 * for people, and as one line per trainer action. Every moment is shown relative to
 * outcome.startedAt, in whole seconds rounded down, or in milliseconds for sent commands. Enum
 * values become fixed names by indexing small arrays. Free text passes through jsonString in JSON,
 * and listJson joins each kind of record with commas.
 */
#include "app/tool/RunReport.h"

#include "app/tool/JsonText.h"
#include "core/DataFolders.h"

#include <array>
#include <chrono>
#include <string_view>

namespace krn::tool {

namespace {

using preview::PreviewOutcome;
using TimePoint = std::chrono::steady_clock::time_point;

std::string_view endName(preview::PreviewEnd end) {
    static constexpr std::array<std::string_view, 6> kNames{"finished", "aborted", "error",
                                                            "unseen",   "refused", "limit"};
    // The array order must follow the order of PreviewEnd's values. .at throws std::out_of_range
    // for any value past the sixth name.
    return kNames.at(static_cast<std::size_t>(end));
}

std::string_view howName(preview::RunEnd how) {
    static constexpr std::array<std::string_view, 4> kNames{"finished", "aborted", "error",
                                                            "unseen"};
    // Indexed by RunEnd's value; its four names are the same as the first four of endName.
    return kNames.at(static_cast<std::size_t>(how));
}

std::string_view answerName(DialogAnswer answer) {
    static constexpr std::array<std::string_view, 4> kNames{"ok", "cancel", "yes", "no"};
    // Indexed by DialogAnswer's value, in the order ok, cancel, yes, no.
    return kNames.at(static_cast<std::size_t>(answer));
}

std::string_view kindName(const preview::PreviewSetup& setup) {
    return setup.layer.isPressing() ? "pressing" : "firing";
}

// Rounded down, so that a moment before Start is a negative second.
long long secondsFrom(TimePoint start, TimePoint moment) {
    // Uses floor rather than truncation: 500 ms before Start gives -1, where duration_cast would
    // give 0.
    return std::chrono::floor<std::chrono::seconds>(moment - start).count();
}

long long millisecondsFrom(TimePoint start, TimePoint moment) {
    return std::chrono::floor<std::chrono::milliseconds>(moment - start).count();
}

std::string quoted(std::string_view text) {
    // Does no escaping, so it only wraps the fixed names above; captions, texts and paths go
    // through jsonString.
    return "\"" + std::string(text) + "\"";
}

// A box's text on one line: its line breaks as blanks.
std::string oneLine(std::string_view text) {
    std::string out;
    // A run of line breaks becomes one blank, so "a\n\nb" gives "a b". Every other character,
    // including '\r', is kept.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n')
            out += text[i];
        else if (i == 0 || text[i - 1] != '\n')
            out += ' ';
    }
    return out;
}

std::string runJson(const preview::RunRecord& run, TimePoint start) {
    // "start" and "end" are seconds from the preview's start, and "count" is the number of entries
    // in "samples".
    return "{\"start\": " + std::to_string(secondsFrom(start, run.start)) +
           ", \"end\": " + std::to_string(secondsFrom(start, run.end)) +
           ", \"how\": " + quoted(howName(run.how)) +
           ", \"zoneDelta\": " + jsonArray(run.zoneDelta) +
           ", \"count\": " + std::to_string(run.samples.size()) +
           ", \"samples\": " + jsonArray(run.samples) + "}";
}

std::string dialogJson(const preview::DialogRecord& dialog, TimePoint start) {
    return "{\"second\": " + std::to_string(secondsFrom(start, dialog.at)) +
           ", \"caption\": " + jsonString(dialog.caption) +
           ", \"text\": " + jsonString(dialog.text) +
           ", \"answer\": " + quoted(answerName(dialog.answer)) + "}";
}

std::string sentJson(const preview::SentCommand& sent, TimePoint start) {
    // Each sent command is a three-number array: milliseconds from Start, the command code and its
    // argument, for example [1500, 3, 0].
    return "[" + std::to_string(millisecondsFrom(start, sent.at)) + ", " +
           std::to_string(sent.command) + ", " + std::to_string(sent.argument) + "]";
}

std::string fileJson(const std::filesystem::path& file) {
    return jsonString(pathToUtf8(file));
}

// A JSON array of the items, each written by `json`.
template <typename Items, typename Json> std::string listJson(const Items& items, Json json) {
    // Items needs size() and indexing. Each element is passed to json in order, and an empty list
    // gives "[]".
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i == 0 ? "" : ", ") + json(items[i]);
    return out + "]";
}

} // namespace

std::string previewJson(const preview::PreviewSetup& setup, const PreviewOutcome& outcome) {
    const TimePoint start = outcome.startedAt;
    // The keys come in a fixed order, and the whole object stays on one line ending with a
    // newline.
    return "{\"kind\": " + quoted(kindName(setup)) +
           ", \"model\": " + std::to_string(setup.modelCode) +
           ", \"end\": " + quoted(endName(outcome.end)) +
           ", \"seconds\": " + std::to_string(secondsFrom(start, outcome.endedAt)) +
           ", \"runs\": " +
           listJson(outcome.runs, [start](const auto& run) { return runJson(run, start); }) +
           ", \"log\": " + listJson(outcome.log, jsonString) + ", \"dialogs\": " +
           listJson(outcome.dialogs,
                    [start](const auto& dialog) { return dialogJson(dialog, start); }) +
           ", \"hints\": " + jsonArray(outcome.hints) + ", \"sent\": " +
           listJson(outcome.sent, [start](const auto& sent) { return sentJson(sent, start); }) +
           ", \"telemetry\": " + listJson(outcome.telemetryFiles, fileJson) + "}\n";
}

std::string previewText(const preview::PreviewSetup& setup, int row,
                        const PreviewOutcome& outcome) {
    const TimePoint start = outcome.startedAt;
    // The first line names row, mass, layer, kind and model. Then come one line per run numbered
    // from 1, one per dialog box with its text flattened and its answer, one per telemetry file,
    // and a closing line.
    std::string out = "row " + std::to_string(row) + ": " + setup.names.mass + " / " +
                      setup.names.layer + ", " + std::string(kindName(setup)) +
                      " on the simulated furnace of model " + std::to_string(setup.modelCode) +
                      "\n";
    for (std::size_t i = 0; i < outcome.runs.size(); ++i) {
        const preview::RunRecord& run = outcome.runs[i];
        out += "run " + std::to_string(i + 1) + ": " +
               std::to_string(secondsFrom(start, run.start)) + " s to " +
               std::to_string(secondsFrom(start, run.end)) + " s, " +
               std::string(howName(run.how)) + ", " + std::to_string(run.samples.size()) +
               " samples\n";
    }
    for (const preview::DialogRecord& dialog : outcome.dialogs)
        out += "box at " + std::to_string(secondsFrom(start, dialog.at)) + " s: " + dialog.caption +
               ": " + oneLine(dialog.text) + " -> " + std::string(answerName(dialog.answer)) + "\n";
    for (const std::filesystem::path& file : outcome.telemetryFiles)
        out += "telemetry: " + pathToUtf8(file) + "\n";
    // The closing line gives the end name, the total seconds, and the sizes of outcome.hints and
    // outcome.sent.
    return out + "end: " + std::string(endName(outcome.end)) + " after " +
           std::to_string(secondsFrom(start, outcome.endedAt)) + " s, " +
           std::to_string(outcome.hints.size()) + " hints, " + std::to_string(outcome.sent.size()) +
           " commands sent besides the poll reads\n";
}

// Empty when no actions ran. Each line gives the seconds from Start, the command and its answer
// text.
std::string actionLines(const PreviewOutcome& outcome) {
    std::string out;
    for (const preview::ActionRecord& action : outcome.actions)
        out += "at " + std::to_string(secondsFrom(outcome.startedAt, action.at)) +
               " s: " + action.command + ": " + action.answer + "\n";
    return out;
}

} // namespace krn::tool
