#pragma once

#include "programs/ProgParam.h"

#include <cstdint>

namespace krn {

// The two profiles a layer can have: its flags byte says which.
enum class ProfileKind : std::uint8_t { Firing, Pressing };

inline ProfileKind profileKind(const ProgParam& layer) {
    return layer.isPressing() ? ProfileKind::Pressing : ProfileKind::Firing;
}

} // namespace krn
