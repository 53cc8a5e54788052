#pragma once

#include "programs/ProgParam.h"

#include <cstdint>
#include <optional>

namespace krn {

// Whole-layer consistency checks run before a layer is started. Each gives the number of the
// parameter that breaks the first broken rule, or nothing when the layer is sound.
std::optional<std::uint8_t> checkFiringLayer(const ProgParam& layer);
std::optional<std::uint8_t> checkPressingLayer(const ProgParam& layer);
// The check that matches the layer's kind (flags bit 7).
std::optional<std::uint8_t> checkLayer(const ProgParam& layer);

} // namespace krn
