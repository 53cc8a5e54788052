/*
 * Looks up the fill colour of a 1-based stage entry in the firing or the pressing table.
 * stageColour converts the raw table value with colourFromBgr, and an entry the table lacks gives
 * nothing.
 */
#include "run/profile/StageColours.h"

#include <array>

namespace krn {

std::optional<std::uint32_t> stageColourValue(ProfileKind kind, std::size_t entry) {
    // 0x00BBGGRR, entries 1 on.
    static constexpr std::array<std::uint32_t, 14> kFiring{
        0xFFBBF6, 0xFDFEBA, 0xFDFEBA, 0xFDFEBA, 0xB9EBFF, 0xB9EBFF, 0xB9EBFF,
        0xC1FEBA, 0xC1FEBA, 0xC1FEBA, 0xBAFFFF, 0xFECABA, 0xCCBAFF, 0xCCBAFF};
    static constexpr std::array<std::uint32_t, 4> kPressing{0xFFBBF6, 0xFDFEBA, 0xB9EBFF, 0xC1FEBA};
    const std::size_t count = kind == ProfileKind::Firing ? kFiring.size() : kPressing.size();
    // Entries are 1-based, so entry 1 reads index 0. Pressing has no colour from entry 5 on, and
    // firing none from entry 15 on.
    if (entry == 0 || entry > count)
        return std::nullopt;
    return kind == ProfileKind::Firing ? kFiring[entry - 1] : kPressing[entry - 1];
}

std::optional<Colour> stageColour(ProfileKind kind, std::size_t entry) {
    const std::optional<std::uint32_t> value = stageColourValue(kind, entry);
    return value ? std::optional(colourFromBgr(*value)) : std::nullopt;
}

} // namespace krn
