/*
 * Holds, for each kind of program, a table indexed by furnace zone that says what the console
 * shows and does while the furnace is in that zone. The tables are built at compile time from
 * small helper constructors. zoneRow looks a zone up, nextQuickTable applies a row's quick-table
 * step to the console's current ticks and selection, and zoneText renders a row's pieces with the
 * layer's parameters in the chosen language. Zones that share a row carry one shownAs value, so
 * they log as one.
 */
#include "run/ZoneTable.h"

#include "run/StepPhrases.h"

#include <array>

namespace krn {

namespace {

namespace tx = texts::run;
using Kind = QuickRows::Kind;

using namespace phrases;

// Each helper fills a DeltaPlan with the zone's slot first, then the formula and the parameter
// indices it reads, in the order DeltaFormula names them.
constexpr DeltaPlan elapsed(std::int8_t slot) {
    return {slot, DeltaFormula::Elapsed};
}
constexpr DeltaPlan minutes(std::int8_t slot, std::uint8_t param) {
    return {slot, DeltaFormula::Minutes, param};
}
constexpr DeltaPlan fixedRamp(std::int8_t slot, std::uint8_t from, std::uint8_t to) {
    return {slot, DeltaFormula::FixedRamp, from, to};
}
constexpr DeltaPlan ramp(std::int8_t slot, std::uint8_t from, std::uint8_t to, std::uint8_t rate) {
    return {slot, DeltaFormula::Ramp, from, to, rate};
}
constexpr DeltaPlan rampFloat(std::int8_t slot, std::uint8_t from, std::uint8_t to,
                              std::uint8_t rate) {
    return {slot, DeltaFormula::RampFloat, from, to, rate};
}

constexpr QuickRows progress(std::uint8_t ticked, std::uint8_t selected) {
    return {Kind::Progress, ticked, selected};
}
// Default-constructed, so its kind is Unchanged and the quick table keeps its state.
constexpr QuickRows kUnchanged{};

constexpr std::array kFinished{t(tx::kFinished)};

// Firing: the hold in seconds.
constexpr std::array kFiringHold{t(tx::kFiring), p(12), t(tx::kSecAtHeating), p(10),
                                 t(tx::kCelsius)};

// Pressing: the holds in minutes and seconds, told as seconds.
constexpr std::array kPressHold{t(tx::kFiring), minSec(3, 4), t(tx::kSecAtHeating), p(1),
                                t(tx::kCelsius)};
constexpr std::array kPress{t(tx::kPressing), minSec(5, 6), t(tx::kSecAtHeating), p(1),
                            t(tx::kCelsius)};

// A zone that is not the last: shown as, text, starts recording, calls TotalScale, offset slot,
// quick table.
struct RowSpec {
    std::uint8_t shownAs;
    std::span<const ZonePiece> text;
    bool startsRecording;
    bool callsTotalScale;
    DeltaPlan delta;
    QuickRows quick;
};

// A row built here never stops the upload and never finishes the run; only rows from finish can.
constexpr ZoneRow row(const RowSpec& form) {
    return {.shownAs = form.shownAs,
            .text = form.text,
            .startsRecording = form.startsRecording,
            .callsTotalScale = form.callsTotalScale,
            .stopsUpload = false,
            .finishes = false,
            .delta = form.delta,
            .quick = form.quick};
}

// The program's last zone: the graph's scale, the run saved, the recording stopped.
constexpr ZoneRow finish(std::uint8_t shownAs, bool stopsUpload, QuickRows quick) {
    // Has no offset slot, because its default DeltaPlan carries slot -1.
    return {.shownAs = shownAs,
            .text = kFinished,
            .startsRecording = false,
            .callsTotalScale = true,
            .stopsUpload = stopsUpload,
            .finishes = true,
            .delta = {},
            .quick = quick};
}

// Shared by zones 0 to 2, which all show as zone 2 and so log one line.
constexpr ZoneRow kFiringPrepare = row({2, kPrepare, false, false, {}, progress(0, 0)});
// Shared by zones 13 and 14: both show as 14 and measure slot 6 against parameter 14 in minutes.
constexpr ZoneRow kFiringCooling =
    row({14, kCooling, false, true, minutes(6, 14), progress(11, 11)});

// Firing, by zone; values above 19 show nothing.
constexpr std::array<ZoneRow, 20> kFiringZones{{
    kFiringPrepare,
    kFiringPrepare,
    kFiringPrepare,
    row({3, kPredrying, true, false, {}, progress(1, 1)}),
    row({4, kHeatToDrying, true, true, fixedRamp(1, 0, 4), progress(2, 3)}),
    row({5, kFirstClosing, true, false, minutes(0, 3), progress(3, 2)}),
    row({6, kDrying, true, true, {}, progress(4, 4)}),
    row({7, kHeatToPreheating, true, true, fixedRamp(3, 4, 8), progress(5, 6)}),
    row({8, kSecondClosing, true, true, minutes(2, 7), progress(6, 5)}),
    row({9, kPreheating, true, true, {}, progress(7, 7)}),
    row({10, kClosing, true, true, elapsed(4), progress(8, 8)}),
    row({11, kHeatToFiring, true, true, ramp(5, 8, 10, 11), progress(9, 9)}),
    row({12, kFiringHold, true, true, {}, progress(10, 10)}),
    kFiringCooling,
    kFiringCooling,
    row({15, kTempering, false, true, {}, progress(12, 12)}),
    row({16, kCoolToOpening, false, true, elapsed(7), progress(13, 13)}),
    // Zone 17 has no text of its own: only the graph's scale follows it.
    row({17, {}, false, true, {}, kUnchanged}),
    row({18, kOpening, false, true, minutes(8, 17), progress(14, 14)}),
    finish(19, true, {Kind::Tick, 0, 14}),
}};

// Shared by zones 0 to 6, all shown as 6.
constexpr ZoneRow kPressingPrepare = row({6, kPrepare, false, true, {}, progress(0, 0)});
// Shared by zones 10 and 11; the quick table stays as it was.
constexpr ZoneRow kPressingOpening =
    row({11, kPressOpening, false, true, minutes(8, 7), kUnchanged});

// Pressing, by zone; values above 12 show nothing.
constexpr std::array<ZoneRow, 13> kPressingZones{{
    kPressingPrepare,
    kPressingPrepare,
    kPressingPrepare,
    kPressingPrepare,
    kPressingPrepare,
    kPressingPrepare,
    kPressingPrepare,
    row({7, kPressHeat, true, true, rampFloat(5, 0, 1, 2), progress(1, 1)}),
    row({8, kPressHold, true, true, {}, progress(2, 2)}),
    row({9, kPress, false, true, {}, kUnchanged}),
    kPressingOpening,
    kPressingOpening,
    finish(12, false, kUnchanged),
}};

std::uint16_t rowBits(std::uint8_t count) {
    // Sets the low count bits: 3 gives 0b111, which ticks rows 0 to 2.
    return static_cast<std::uint16_t>((1u << count) - 1u);
}

} // namespace

QuickTableState nextQuickTable(const QuickRows& rows, QuickTableState table) {
    switch (rows.kind) {
    case Kind::Unchanged:
        return table;
    case Kind::Progress:
        // Replaces the ticks outright, so earlier ticks at or above the new count are cleared.
        return {rowBits(rows.ticked), rows.selected};
    case Kind::Tick:
        // Adds one bit to the existing ticks: ticks of 0x3FFF with selected 14 give 0x7FFF.
        return {static_cast<std::uint16_t>(table.ticked | (1u << rows.selected)), rows.selected};
    }
    return table;
}

std::optional<ZoneRow> zoneRow(RunKind kind, std::uint8_t zone) {
    // Any other kind, or a zone past the end of its table, gives nothing.
    if (kind == RunKind::Firing && zone < kFiringZones.size())
        return kFiringZones[zone];
    if (kind == RunKind::Pressing && zone < kPressingZones.size())
        return kPressingZones[zone];
    return std::nullopt;
}

// Concatenates the pieces in order: a catalogue text is taken in the given language, and any other
// piece is a parameter printed in decimal.
std::string zoneText(std::span<const ZonePiece> pieces, const ProgParam& layer, Language language) {
    std::string text;
    for (const ZonePiece& piece : pieces) {
        if (piece.text) {
            text += piece.text->in(language);
            continue;
        }
        unsigned value = layer.values.at(static_cast<std::size_t>(piece.param));
        // A minutes index of -1 means there is no minutes part; otherwise its value counts 60
        // seconds each, so 2 minutes and 30 seconds make 150.
        if (piece.minutes >= 0)
            value += layer.values.at(static_cast<std::size_t>(piece.minutes)) * 60u;
        // A value of 150 shows as 2 for Minutes, 30 for Seconds and 150 for Whole.
        if (piece.part == ZonePiece::Part::Minutes)
            value /= 60;
        else if (piece.part == ZonePiece::Part::Seconds)
            value %= 60;
        text += std::to_string(value);
    }
    return text;
}

} // namespace krn
