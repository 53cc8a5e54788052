/*
 * Maps a key stroke to a quick-console hot key. It first reduces the character to the Latin
 * capital on the same physical key, so the keys work in either layout and either case, then
 * searches the letter table.
 */
#include "console/QuickKeys.h"

#include <array>
#include <utility>

namespace krn {

namespace {

// The Russian layout's letters over the Latin keys, А to Я in alphabet order (Ё apart).
constexpr std::array<char, 32> kLatinUnderRussian{
    'F', ',', 'D', 'U', 'L', 'T', ';', 'P', 'B', 'Q', 'R', 'K', 'V', 'Y',  'J', 'G',
    'H', 'C', 'N', 'E', 'A', '[', 'W', 'X', 'I', 'O', ']', 'S', 'M', '\'', '.', 'Z'};

constexpr char32_t kCyrillicCapitalA = 0x0410;
constexpr char32_t kCyrillicSmallA = 0x0430;
constexpr char32_t kCyrillicCapitalIo = 0x0401;
constexpr char32_t kCyrillicSmallIo = 0x0451;

constexpr std::array<std::pair<char, QuickKey>, 14> kLetters{{
    {'M', QuickKey::Masses},
    {'N', QuickKey::Parameters},
    {'A', QuickKey::StartPause},
    {'S', QuickKey::Stop},
    {'D', QuickKey::Open},
    {'E', QuickKey::Close},
    {'H', QuickKey::Heater},
    {'V', QuickKey::Pump},
    {'G', QuickKey::Graph},
    {'T', QuickKey::Table},
    {'Z', QuickKey::MassBox},
    {'X', QuickKey::LayerList},
    {'R', QuickKey::StandBy},
    {'B', QuickKey::Exit},
}};

} // namespace

char32_t latinKeyOf(char32_t letter) {
    if (letter >= U'a' && letter <= U'z')
        return letter - U'a' + U'A';
    if (letter >= U'A' && letter <= U'Z')
        return letter;
    // Ё lies outside the contiguous А–Я block, so it is handled apart and given the backtick,
    // which matches no hot key.
    if (letter == kCyrillicCapitalIo || letter == kCyrillicSmallIo)
        return U'`';
    // Lower-case Cyrillic lies 0x20 above upper-case, so a small letter is shifted down before the
    // lookup: 0x0430 becomes 0x0410, index 0 of the table.
    if (letter >= kCyrillicSmallA && letter < kCyrillicSmallA + 32)
        letter -= kCyrillicSmallA - kCyrillicCapitalA;
    if (letter >= kCyrillicCapitalA && letter < kCyrillicCapitalA + 32)
        return static_cast<char32_t>(kLatinUnderRussian.at(letter - kCyrillicCapitalA));
    return 0;
}

QuickKey quickKey(const KeyStroke& stroke) {
    // Modifiers are checked first, then F7, then Esc. A stroke with no letter gives 0 from
    // latinKeyOf, which matches no entry.
    if (stroke.ctrl || stroke.alt)
        return QuickKey::None;
    if (stroke.f7)
        return QuickKey::Telemetry;
    if (stroke.escape)
        return QuickKey::HideHint;
    const char32_t latin = latinKeyOf(stroke.letter);
    for (const auto& [letter, key] : kLetters)
        if (latin == static_cast<char32_t>(letter))
            return key;
    return QuickKey::None;
}

} // namespace krn
