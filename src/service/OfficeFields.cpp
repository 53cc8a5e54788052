/*
 * Describes the office window's nine editable parameters by offset, width and limits. It turns
 * typed text into the value to store, and reads and writes each field little-endian in the
 * parameter block.
 */
#include "service/OfficeFields.h"

#include "core/texts/ServiceTexts.h"

#include <charconv>

namespace krn {

namespace tx = texts::service;

// OfficeParameters picks entries 0 and 6 by index, so reordering this table changes which fields
// it uses.
const std::array<OfficeField, 9> kOfficeFields{{
    {tx::kThermocoupleOffset, 8, 2, 30, 200},
    {tx::kVacuumOffset, 10, 2, 0, 250},
    {tx::kCoefficient1, 12, 2, 750, 1400},
    {tx::kCoefficient2, 14, 2, 750, 1400},
    {tx::kClosingPulses, 22, 2, 400, 2700},
    {tx::kOpeningPulses, 24, 2, 400, 2700},
    {tx::kAmbientOffset, 30, 1, 35, 65},
    {tx::kVacuumCoefficient, 32, 1, 30, 250},
    {tx::kOverheatProtection, 31, 1, 0, 254},
}};

OfficeEdit officeEdit(const OfficeField& field, std::string_view text) {
    unsigned long long number = 0;
    // Empty text leaves 0, which is stored only for fields whose lower limit is 0, the vacuum
    // offset and the overheat protection.
    if (!text.empty()) {
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        // Text with a sign, blank or letter leaves stop short of the end or sets an error, so
        // "12a" and "-5" store nothing.
        if (stop != end || (error != std::errc{} && error != std::errc::result_out_of_range))
            return {};
        // A number too long for any field is simply above every limit.
        if (error == std::errc::result_out_of_range)
            number = field.upper + 1ULL;
    }
    if (number < field.lower)
        return {};
    // For example, the ambient offset typed as "70" stores 65 and the edit shows "65" instead.
    if (number > field.upper)
        return {field.upper, std::to_string(field.upper)};
    return {static_cast<std::uint16_t>(number), std::nullopt};
}

std::string officeTextOnLeave(const OfficeField& field, std::string_view text,
                              std::uint16_t current) {
    return officeEdit(field, text).stored ? std::string(text) : std::to_string(current);
}

std::uint16_t officeValue(const OfficeField& field,
                          std::span<const std::uint8_t, ControllerParams::kSize> block) {
    if (field.width == 1)
        return block[field.offset];
    // Little-endian: bytes 0x20 and 0x03 give 800.
    return static_cast<std::uint16_t>(block[field.offset] | (block[field.offset + 1] << 8));
}

void setOfficeValue(const OfficeField& field,
                    std::span<std::uint8_t, ControllerParams::kSize> block, std::uint16_t value) {
    block[field.offset] = static_cast<std::uint8_t>(value & 0xFF);
    if (field.width == 2)
        block[field.offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

} // namespace krn
