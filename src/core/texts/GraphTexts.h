/*
 * Holds the Russian and English hints of the graph's zoom-in, zoom-out and whole-graph buttons;
 * both zoom hints tell the operator to tap the graph.
 */
#pragma once

#include "core/TextPair.h"

// Texts of the thermo-profile graph's own buttons.
namespace krn::texts::graph {

inline constexpr TextPair kHintZoomIn{"Увеличение: нажмите на график там, где нужно подробнее",
                                      "Zoom in: tap the graph where you want more detail"};
inline constexpr TextPair kHintZoomOut{"Уменьшение: нажмите на график", "Zoom out: tap the graph"};
inline constexpr TextPair kHintFullView{"Весь график", "The whole graph"};

} // namespace krn::texts::graph
