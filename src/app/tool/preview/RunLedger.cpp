#include "app/tool/preview/RunLedger.h"

#include "core/texts/RunControlTexts.h"
#include "core/texts/RunTexts.h"
#include "core/texts/SupervisionTexts.h"

#include <utility>

namespace krn::preview {

namespace {

constexpr std::size_t kTimeOfDayLength = 8; // "hh:mm:ss"

} // namespace

void RunLedger::started() {
    if (m_open)
        close();
    m_open.emplace();
    m_open->start = m_clock.steadyNow();
}

void RunLedger::logged(std::string_view line) {
    if (!m_open || line.size() < kTimeOfDayLength)
        return;
    if (const auto said = endSaidBy(line.substr(kTimeOfDayLength)))
        m_said = said;
}

void RunLedger::follow() {
    if (m_open && !programRuns(m_run))
        close();
}

// A run that ends with no word of the log reached its last zone when a repeating firing starts
// its next run there.
void RunLedger::close() {
    RunRecord record = *std::exchange(m_open, std::nullopt);
    record.end = m_clock.steadyNow();
    record.how = m_said.value_or(m_run.lastZoneShown ? RunEnd::Finished : RunEnd::Unseen);
    // The next start clears the run's own record; what it saved is the run as it ended.
    if (m_saved) {
        record.zoneDelta = m_saved->zoneDelta;
        record.samples = m_saved->samples;
    } else {
        record.zoneDelta = m_run.zoneDelta;
        record.samples = m_run.samples.values();
    }
    m_runs.push_back(std::move(record));
    m_said.reset();
    m_saved.reset();
}

std::optional<RunEnd> RunLedger::endSaidBy(std::string_view text) const {
    const auto says = [&](const TextPair& pair) {
        return text == m_catalogue.text(pair);
    };
    if (says(texts::supervision::kProgramFinished))
        return RunEnd::Finished;
    if (says(texts::run::kAbortProgram))
        return RunEnd::Aborted;
    if (says(texts::runcontrol::kFurnaceEnded) || says(texts::runcontrol::kOtherFurnace) ||
        says(texts::supervision::kNightMode))
        return RunEnd::Unseen;
    const std::string error = " " + m_catalogue.str(texts::supervision::kError) + " ";
    if (text.starts_with(error))
        return RunEnd::Error;
    return std::nullopt;
}

} // namespace krn::preview
