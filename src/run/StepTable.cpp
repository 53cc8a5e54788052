#include "run/StepTable.h"

#include "core/texts/QuickTexts.h"
#include "core/texts/RunTexts.h"
#include "run/profile/StageColours.h"

#include <array>
#include <span>

namespace krn {

namespace {

namespace tx = texts::run;

// A piece of a step text: a catalogue text, or a parameter of the layer in decimal, whole or
// split into minutes and seconds.
struct StepPiece {
    enum class Value : std::uint8_t { None, Whole, Minutes, Seconds };
    const TextPair* text = nullptr;
    Value value = Value::None;
    std::uint8_t param = 0;
};

constexpr StepPiece t(const TextPair& text) {
    return {.text = &text};
}
constexpr StepPiece p(std::uint8_t param) {
    return {.value = StepPiece::Value::Whole, .param = param};
}
constexpr StepPiece minutesOf(std::uint8_t param) {
    return {.value = StepPiece::Value::Minutes, .param = param};
}
constexpr StepPiece secondsOf(std::uint8_t param) {
    return {.value = StepPiece::Value::Seconds, .param = param};
}

constexpr std::array kPrepare{t(tx::kPrepare)};
constexpr std::array kPredrying{t(tx::kTime), p(1), t(tx::kMinAtPredrying), p(0), t(tx::kCelsius)};
constexpr std::array kHeatToDrying{t(tx::kHeatingForDrying), p(4), t(tx::kCelsius)};
constexpr std::array kFirstClosing{t(tx::kClosingAtLevel), p(2), t(tx::kPercentFor), p(3),
                                   t(tx::kMinutes)};
constexpr std::array kDrying{t(tx::kTime), p(5), t(tx::kMinAtDrying), p(4), t(tx::kCelsius)};
constexpr std::array kHeatToPreheating{t(tx::kHeatingForPreheating), p(8), t(tx::kCelsius)};
constexpr std::array kSecondClosing{t(tx::kClosingAtLevel), p(6), t(tx::kPercentFor), p(7),
                                    t(tx::kMinutes)};
constexpr std::array kPreheating{t(tx::kTime), p(9), t(tx::kMinAtPreheating), p(8),
                                 t(tx::kCelsius)};
constexpr std::array kClosing{t(tx::kChamberClosing)};
constexpr std::array kHeatToFiring{t(tx::kHeatingForFiring), p(10), t(tx::kCelsiusAtSpeed), p(11),
                                   t(tx::kCelsiusPerMinute)};
// The hold is stored in seconds and told in minutes and seconds.
constexpr std::array kFiringHold{
    t(tx::kFiring), minutesOf(12),        t(tx::kMinutes), t(texts::quick::kBlank),
    secondsOf(12),  t(tx::kSecAtHeating), p(10),           t(tx::kCelsius)};
constexpr std::array kCooling{t(tx::kCoolingForCooling), p(13), t(tx::kCelsiusFor), p(14),
                              t(tx::kMinutes)};
constexpr std::array kTempering{t(tx::kTempering), p(15), t(tx::kMinAtCooling), p(13),
                                t(tx::kCelsius)};
constexpr std::array kCoolToOpening{t(tx::kCoolingForOpening), p(16), t(tx::kCelsius)};
constexpr std::array kOpening{t(tx::kOpeningFor), p(17), t(tx::kMinutes)};

constexpr std::array<std::span<const StepPiece>, 15> kFiringSteps{
    kPrepare,          kPredrying,     kHeatToDrying, kFirstClosing,  kDrying,
    kHeatToPreheating, kSecondClosing, kPreheating,   kClosing,       kHeatToFiring,
    kFiringHold,       kCooling,       kTempering,    kCoolToOpening, kOpening};

// Pressing: Q0..Q7 are the first eight values of the layer.
constexpr std::array kPressReady{t(texts::quick::kHeatingForPreparedness), p(0), t(tx::kCelsius)};
constexpr std::array kPressHeat{t(tx::kHeatingForFiring), p(1), t(tx::kCelsiusAtSpeed), p(2),
                                t(tx::kCelsiusPerMinute)};
constexpr std::array kPressHold{
    t(tx::kFiring),       p(3), t(tx::kMinutes), t(texts::quick::kBlank), p(4),
    t(tx::kSecAtHeating), p(1), t(tx::kCelsius)};
constexpr std::array kPress{
    t(tx::kPressing),     p(5), t(tx::kMinutes), t(texts::quick::kBlank), p(6),
    t(tx::kSecAtHeating), p(1), t(tx::kCelsius)};
constexpr std::array kPressOpening{t(tx::kOpeningFor), p(7), t(tx::kMinutes)};

constexpr std::array<std::span<const StepPiece>, 5> kPressingSteps{
    kPressReady, kPressHeat, kPressHold, kPress, kPressOpening};

std::string stepText(std::span<const StepPiece> pieces, const ProgParam& layer, Language language) {
    std::string text;
    for (const StepPiece& piece : pieces) {
        const unsigned value = layer.values.at(piece.param);
        switch (piece.value) {
        case StepPiece::Value::None:
            text += piece.text->in(language);
            break;
        case StepPiece::Value::Whole:
            text += std::to_string(value);
            break;
        case StepPiece::Value::Minutes:
            text += std::to_string(value / 60);
            break;
        case StepPiece::Value::Seconds:
            text += std::to_string(value % 60);
            break;
        }
    }
    return text;
}

} // namespace

std::vector<std::string> stepTexts(const ProgParam& layer, Language language) {
    const std::span<const std::span<const StepPiece>> steps =
        layer.isPressing() ? std::span<const std::span<const StepPiece>>(kPressingSteps)
                           : std::span<const std::span<const StepPiece>>(kFiringSteps);
    std::vector<std::string> rows;
    rows.reserve(steps.size());
    for (const std::span<const StepPiece> step : steps)
        rows.push_back(stepText(step, layer, language));
    return rows;
}

std::optional<std::uint32_t> stepRowColour(const ProgParam& layer, std::size_t row) {
    return stageColourValue(profileKind(layer), row);
}

QuickTableState stepProgress(const ProgParam& layer, std::uint8_t zone) {
    const RunKind kind = layer.isPressing() ? RunKind::Pressing : RunKind::Firing;
    QuickTableState table;
    for (unsigned passed = 0; passed <= zone; ++passed)
        if (const std::optional<ZoneRow> row = zoneRow(kind, static_cast<std::uint8_t>(passed)))
            table = nextQuickTable(row->quick, table);
    return table;
}

} // namespace krn
