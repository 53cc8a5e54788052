#pragma once

#include "core/TextPair.h"
#include "link/wire/ReplyDecoder.h"
#include "programs/ProgParam.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace krn {

// One piece of a zone text: a catalogue text, or a parameter of the layer in decimal
// (`minutes`·60 + `param` when the zone shows minutes and seconds as seconds), whole or as its
// minutes or remaining seconds.
struct ZonePiece {
    enum class Part : std::uint8_t { Whole, Minutes, Seconds };
    const TextPair* text = nullptr;
    std::int8_t minutes = -1;
    std::int8_t param = -1;
    Part part = Part::Whole;
};

// How a zone's offset from its plan is worked out (the formulas are in ZoneDelta.h).
enum class DeltaFormula : std::uint8_t {
    None,
    Elapsed,   // the seconds spent
    Minutes,   // less `first` minutes
    FixedRamp, // less a heat-up from `first` to `second` at 240 °C a minute
    Ramp,      // less a heat-up from `first` to `second` at the rate `third` (integer)
    RampFloat, // the same in floating point, truncated at the end
};

struct DeltaPlan {
    std::int8_t slot = -1; // of `zoneDelta`; -1: the zone has none
    DeltaFormula formula = DeltaFormula::None;
    std::uint8_t first = 0;
    std::uint8_t second = 0;
    std::uint8_t third = 0;
};

// The quick console's table of stages while a zone lasts.
struct QuickRows {
    enum class Kind : std::uint8_t {
        Unchanged,
        Progress, // rows below `ticked` ticked, the others not; `selected` selected
        Tick,     // `selected` ticked as well and selected, the other rows as they were
    };
    Kind kind = Kind::Unchanged;
    std::uint8_t ticked = 0;
    std::uint8_t selected = 0;
};

// The rows ticked (bit n: row n) and the row selected in the quick console's table.
struct QuickTableState {
    std::uint16_t ticked = 0;
    std::uint8_t selected = 0;
    bool operator==(const QuickTableState&) const = default;
};

QuickTableState nextQuickTable(const QuickRows& rows, QuickTableState table);

// What the console shows and does for one furnace zone of a running program.
struct ZoneRow {
    // The zone taken as shown: zones that share a text share one log line.
    std::uint8_t shownAs = 0;
    // Empty: the text stays as it was and no line is logged.
    std::span<const ZonePiece> text;
    bool startsRecording = false;
    bool callsTotalScale = false;
    bool stopsUpload = false;
    // The program's last zone: recording stops and the run is saved.
    bool finishes = false;
    DeltaPlan delta;
    QuickRows quick;
};

// A firing that repeats starts its next run when the furnace shows this zone.
inline constexpr std::uint8_t kCyclicRestartZone = 19;

// The last zone of a program of the kind: firing 19, pressing 12.
constexpr std::uint8_t finishZone(RunKind kind) {
    return kind == RunKind::Pressing ? 12 : kCyclicRestartZone;
}

// The row of a zone of the running kind of program; nothing for a zone outside the table.
std::optional<ZoneRow> zoneRow(RunKind kind, std::uint8_t zone);

// The zone's text with the layer's values.
std::string zoneText(std::span<const ZonePiece> pieces, const ProgParam& layer, Language language);

} // namespace krn
