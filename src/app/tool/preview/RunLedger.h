#pragma once

#include "core/Clock.h"
#include "core/MessageCatalogue.h"
#include "run/RunState.h"
#include "run/SecondCycleHooks.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace krn::preview {

// How a run of the layer ended.
enum class RunEnd : std::uint8_t {
    Finished, // the furnace finished it (its last zone was shown)
    Aborted,  // the operator's Stop, or Yes to a vacuum alarm
    Error,    // the furnace's error mode
    Unseen,   // the furnace left the program for another mode
};

// One run of the layer, from its start to its end.
struct RunRecord {
    std::chrono::steady_clock::time_point start;
    std::chrono::steady_clock::time_point end;
    RunEnd how = RunEnd::Unseen;
    std::array<std::int16_t, 9> zoneDelta{};
    std::vector<std::uint16_t> samples;
};

// The runs of the layer, one a start (a repeating firing has several): when each began and
// ended, how it ended, and the curve and the zones' offsets it left. How a run ends is what the
// console's log says as it ends it.
class RunLedger {
public:
    RunLedger(const Clock& clock, const MessageCatalogue& catalogue, const RunState& run)
        : m_clock(clock)
        , m_catalogue(catalogue)
        , m_run(run) {}

    // A run starts; a repeating firing's next run ends the one before.
    void started();
    // The run reached its last zone and left this to be saved.
    void saved(const RunSnapshot& snapshot) { m_saved = snapshot; }
    // A line of the console's log, its time of day first.
    void logged(std::string_view line);
    // After every event: a run the console has ended is closed.
    void follow();

    bool running() const { return m_open.has_value(); }
    const std::vector<RunRecord>& runs() const { return m_runs; }

private:
    void close();
    std::optional<RunEnd> endSaidBy(std::string_view text) const;

    const Clock& m_clock;
    const MessageCatalogue& m_catalogue;
    const RunState& m_run;
    std::optional<RunRecord> m_open;
    std::optional<RunEnd> m_said; // what the log said of the open run's end
    std::optional<RunSnapshot> m_saved;
    std::vector<RunRecord> m_runs;
};

} // namespace krn::preview
