#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace krn {

// The 38-byte parameter block the controller keeps, field by field (little-endian), with the
// temperature correction the service window derives from the two thermocouple coefficients.
struct ControllerParams {
    static constexpr std::size_t kSize = 38;

    std::uint32_t workTime = 0;
    std::uint16_t reperCount = 0;
    std::uint16_t thermocoupleOffset = 0;
    std::uint16_t vacuumOffset = 0;
    std::uint16_t coefficient1 = 0;
    std::uint16_t coefficient2 = 0;
    std::array<std::uint16_t, 3> reperVoltages{};
    std::uint16_t closingPulses = 0;
    std::uint16_t openingPulses = 0;
    std::uint16_t reperTemperature = 0;
    std::uint8_t closingSeconds = 0;
    std::uint8_t openingSeconds = 0;
    std::uint8_t ambientOffset = 0;
    std::uint8_t overheat = 0;
    std::uint8_t vacuumCoefficient = 0;
    std::uint32_t heaterCounter = 0;
    // (coefficient 2 − coefficient 1) / 2, rounded toward zero.
    int correction = 0;

    bool operator==(const ControllerParams&) const = default;
};

ControllerParams
decodeControllerParams(std::span<const std::uint8_t, ControllerParams::kSize> block);

} // namespace krn
