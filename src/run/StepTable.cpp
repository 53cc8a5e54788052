/*
 * Produces the quick console's step table for a layer. The phrase lists below, in row order,
 * become one text per row through zoneText. Row colours come from the stage colours of the layer's
 * profile kind, and stepProgress replays the zone table to rebuild the ticks a run has reached.
 */
#include "run/StepTable.h"

#include "core/texts/QuickTexts.h"
#include "run/StepPhrases.h"
#include "run/profile/StageColours.h"

#include <array>
#include <span>

namespace krn {

namespace {

namespace tx = texts::run;

using namespace phrases;

// The hold is stored in seconds and told in minutes and seconds.
constexpr std::array kFiringHold{
    t(tx::kFiring), minutesOf(12),        t(tx::kMinutes), t(texts::quick::kBlank),
    secondsOf(12),  t(tx::kSecAtHeating), p(10),           t(tx::kCelsius)};

// The list order is the row order, for example index 10 is the firing hold, and the row count
// follows the list's size.
constexpr std::array<std::span<const ZonePiece>, 15> kFiringSteps{
    kPrepare,          kPredrying,     kHeatToDrying, kFirstClosing,  kDrying,
    kHeatToPreheating, kSecondClosing, kPreheating,   kClosing,       kHeatToFiring,
    kFiringHold,       kCooling,       kTempering,    kCoolToOpening, kOpening};

// Pressing: Q0..Q7 are the first eight values of the layer.
constexpr std::array kPressReady{t(texts::quick::kHeatingForPreparedness), p(0), t(tx::kCelsius)};
// Here Q3/Q4 and Q5/Q6 are separate minute and second values, unlike the firing hold's single P12
// in seconds.
constexpr std::array kPressHold{
    t(tx::kFiring),       p(3), t(tx::kMinutes), t(texts::quick::kBlank), p(4),
    t(tx::kSecAtHeating), p(1), t(tx::kCelsius)};
constexpr std::array kPress{
    t(tx::kPressing),     p(5), t(tx::kMinutes), t(texts::quick::kBlank), p(6),
    t(tx::kSecAtHeating), p(1), t(tx::kCelsius)};

constexpr std::array<std::span<const ZonePiece>, 5> kPressingSteps{
    kPressReady, kPressHeat, kPressHold, kPress, kPressOpening};

} // namespace

std::vector<std::string> stepTexts(const ProgParam& layer, Language language) {
    // Both lists are viewed as spans of spans, so one loop serves either kind.
    const std::span<const std::span<const ZonePiece>> steps =
        layer.isPressing() ? std::span<const std::span<const ZonePiece>>(kPressingSteps)
                           : std::span<const std::span<const ZonePiece>>(kFiringSteps);
    std::vector<std::string> rows;
    rows.reserve(steps.size());
    for (const std::span<const ZonePiece> step : steps)
        rows.push_back(zoneText(step, layer, language));
    return rows;
}

std::optional<std::uint32_t> stepRowColour(const ProgParam& layer, std::size_t row) {
    return stageColourValue(profileKind(layer), row);
}

QuickTableState stepProgress(const ProgParam& layer, std::uint8_t zone) {
    const RunKind kind = layer.isPressing() ? RunKind::Pressing : RunKind::Firing;
    QuickTableState table;
    // Every zone from 0 is replayed in order, skipping zones that have no row. Zone 0 replays only
    // its own row, and the unsigned counter cannot wrap even at zone 255.
    for (unsigned passed = 0; passed <= zone; ++passed)
        if (const std::optional<ZoneRow> row = zoneRow(kind, static_cast<std::uint8_t>(passed)))
            table = nextQuickTable(row->quick, table);
    return table;
}

} // namespace krn
