#pragma once

#include "core/TextPair.h"
#include "programs/ProgParam.h"
#include "run/ZoneTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace krn {

// The quick console's table of steps (`clbTable`): one row a step of the layer in words, each
// row painted with the stage colour of its number.
//
// The step texts of `layer`: fifteen rows for a firing layer, five for a pressing layer.
std::vector<std::string> stepTexts(const ProgParam& layer, Language language);

// The fill of row `row` of a layer of the kind as a platform colour value (0x00BBGGRR); none for
// row 0, which keeps the system's button face.
std::optional<std::uint32_t> stepRowColour(const ProgParam& layer, std::size_t row);

// The table's ticks and selection after a run of the layer's kind has passed zones 0 to `zone`
// in order, as the one-second cycle leaves them.
QuickTableState stepProgress(const ProgParam& layer, std::uint8_t zone);

// Row `row` is ticked in `table`.
constexpr bool rowTicked(const QuickTableState& table, std::size_t row) {
    return row < 16 && ((table.ticked >> row) & 1u) != 0;
}

} // namespace krn
