/*
 * Builds the texts the windows show of a run from RunState, FurnaceStatus and the chosen language,
 * reading only their arguments. programRuns(run) decides both the caption's remaining minutes and
 * whether the quick console's controls are enabled.
 */
#include "run/RunCaptions.h"

#include "core/texts/RunTexts.h"

namespace krn {

namespace tx = texts::run;

std::string windowCaption(const CaptionFacts& facts, const RunState& run,
                          const FurnaceStatus& status, Language language) {
    // For a running firing on stand-by with 12 minutes left: "K1 - COM3 - admin - <remaining>
    // 12<minutes><stand-by suffix>", then the cycles suffix and count if the run is cyclic.
    std::string caption = std::string(facts.furnaceName) + " - " + std::string(facts.portName) +
                          " - " + std::string(facts.userName);
    if (programRuns(run))
        caption += " - " + std::string(tx::kRemaining.in(language)) + " " +
                   std::to_string(status.remainingMinutes) + std::string(tx::kMinutes.in(language));
    if (facts.operation == ServiceOp::StandbyMode)
        caption += tx::kStandbySuffix.in(language);
    if (run.has(CyclicRun))
        caption += std::string(tx::kCyclesSuffix.in(language)) + std::to_string(run.cyclesLeft);
    return caption;
}

std::optional<std::string> zoneTextPanel(const RunState& run) {
    if (run.zoneText.empty())
        return std::nullopt;
    return run.zoneText;
}

std::string_view startPauseCaption(const RunState& run, const FurnaceStatus& status,
                                   Language language) {
    // A running program with paused not 0 offers Start, as does no run at all.
    const bool pauseOffered = programRuns(run) && status.paused == 0;
    return (pauseOffered ? tx::kPauseButton : tx::kStartButton).in(language);
}

QuickRunView quickRunView(const RunState& run, const FurnaceStatus& status, Language language) {
    return {run.zoneText, run.quickTable, startPauseCaption(run, status, language),
            !programRuns(run)};
}

} // namespace krn
