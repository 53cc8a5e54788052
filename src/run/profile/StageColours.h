#pragma once

#include "run/profile/Colour.h"
#include "run/profile/ProfileKind.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace krn {

// The stage colour table the graph's zones and the quick console's stage groups and table rows
// share. Entry 0, and any entry beyond the kind's table, is the system's button face: nothing
// here, the window paints its own.
std::optional<Colour> stageColour(ProfileKind kind, std::size_t entry);
// The same entry as a platform colour value (0x00BBGGRR), the form the table is written in.
std::optional<std::uint32_t> stageColourValue(ProfileKind kind, std::size_t entry);

// The graph's fixed colours.
inline constexpr Colour kProgressFill = colourFromBgr(0xA4A4A4);
inline constexpr Colour kProgressLine = colourFromBgr(0x373737);
inline constexpr Colour kRecordedCurve = colourFromBgr(0x0000FF);
inline constexpr Colour kLabelBorder = colourFromBgr(0x969696);
inline constexpr Colour kLabelFill = colourFromBgr(0xFFFFFF);
inline constexpr Colour kBlack = colourFromBgr(0x000000);
inline constexpr Colour kVacuumOnMarker = colourFromBgr(0x808000);
inline constexpr Colour kVacuumOffMarker = colourFromBgr(0xFF00FF);
inline constexpr Colour kCrosshair = colourFromBgr(0x69574C);
// The recorded vacuum: a blue that stands out from the zone fills and the red curve.
inline constexpr Colour kVacuumCurve = colourFromBgr(0xC85A1E);

} // namespace krn
