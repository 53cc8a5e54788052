#pragma once

#include "core/TextPair.h"
#include "link/wire/FurnaceStatus.h"
#include "run/RunState.h"
#include "service/ServiceOperation.h"

#include <optional>
#include <string>
#include <string_view>

namespace krn {

// What the windows' caption is made of besides the run.
struct CaptionFacts {
    std::string_view furnaceName; // the text of the status line's first panel
    std::string_view portName;
    std::string_view userName;
    ServiceOp operation = ServiceOp::None;
};

// The caption of the application and of its windows: "furnace - port - user", then the minutes a
// running program has left, stand-by and the cycles a repeating firing has still to run.
std::string windowCaption(const CaptionFacts& facts, const RunState& run,
                          const FurnaceStatus& status, Language language);

// Status line panel 5: the shown zone's text; nothing before a zone was shown.
std::optional<std::string> zoneTextPanel(const RunState& run);

// The quick console's start/pause button: Pause while a program runs unpaused, else Start.
std::string_view startPauseCaption(const RunState& run, const FurnaceStatus& status,
                                   Language language);

// What the quick console shows of a run: its zone label `lblNameCurZone`, the stage table
// `clbTable`, the start/pause button and whether `btDn`, `btUp`, `btHeat`, `btPump` and
// `QgbMasses` may be used (only while no program runs).
struct QuickRunView {
    std::string zoneLabel;
    QuickTableState table;
    std::string_view startCaption;
    bool controlsEnabled = true;
};

QuickRunView quickRunView(const RunState& run, const FurnaceStatus& status, Language language);

} // namespace krn
