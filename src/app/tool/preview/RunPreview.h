#pragma once

#include "app/tool/preview/PreviewRig.h"
#include "app/tool/preview/RunLedger.h"
#include "app/tool/preview/ScriptedDialogs.h"
#include "app/tool/preview/SentCommands.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krn::preview {

// The operator's Stop button, among the trainer's commands.
inline constexpr std::string_view kConsoleStop = "console stop";

// A trainer's command of the simulator, or the operator's Stop, at a moment of the run: `after`
// seconds after Start, or after the run first showed `zone`.
struct PreviewAction {
    std::optional<std::uint8_t> zone;
    std::chrono::seconds after{0};
    std::string command;
};

// What an action was answered when it was carried out.
struct ActionRecord {
    std::chrono::steady_clock::time_point at;
    std::string command;
    std::string answer;
};

// How a preview ended: as its last run did, with nothing started, or at its time limit.
enum class PreviewEnd : std::uint8_t { Finished, Aborted, Error, Unseen, Refused, Limit };

struct PreviewOutcome {
    PreviewEnd end = PreviewEnd::Refused;
    std::chrono::steady_clock::time_point startedAt; // Start pressed
    std::chrono::steady_clock::time_point endedAt;
    std::vector<RunRecord> runs;  // ended ones: a run still going at the limit is not listed
    std::vector<std::string> log; // oldest first, as the log file has them
    std::vector<DialogRecord> dialogs;
    std::vector<std::uint8_t> hints;
    std::vector<SentCommand> sent;
    std::vector<ActionRecord> actions;
    std::vector<std::filesystem::path> telemetryFiles; // written, oldest first
};

// Runs the layer on the simulated furnace with the console's own run logic in virtual time. The
// console starts and finds the furnace; Start is pressed 3 s after the furnace is identified;
// the actions are carried out when they come due; the preview ends when the last run has ended,
// or `limit` after Start.
PreviewOutcome previewRun(const PreviewSetup& setup, const std::vector<PreviewAction>& actions,
                          std::chrono::seconds limit);

} // namespace krn::preview
