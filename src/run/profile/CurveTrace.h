#pragma once

#include "run/profile/DisplayList.h"
#include "run/profile/PlotFrame.h"

#include <cstdint>
#include <span>
#include <vector>

namespace krn {

// The recorded curves, sample i at i seconds, as polylines clipped to the canvas. Samples that
// fall in one pixel column are reduced to the first, lowest, highest and last of them, which
// paints the same pixels, so a full curve costs the canvas's width and not its length.

// A recorded sample's temperature in °C: its low eleven bits (the zone is above them).
inline constexpr std::uint16_t kSampleTemperatureBits = 0x7FF;

// The temperature of each sample.
std::vector<Polyline> temperatureTrace(std::span<const std::uint16_t> samples,
                                       const PlotFrame& frame, Colour colour);

// The vacuum on its own scale: 0 % at the plot's bottom, 100 % where the window's top
// temperature lies. Readings above 100 % are held at 100.
std::vector<Polyline> vacuumTrace(std::span<const std::uint8_t> vacuum, const PlotFrame& frame,
                                  Colour colour);
double vacuumY(const PlotFrame& frame, double percent);

} // namespace krn
