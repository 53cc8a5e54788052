#pragma once

#include <cstdint>

namespace krn {

// The quick console's hot keys, by the letter printed on the key in the Latin layout.
enum class QuickKey : std::uint8_t {
    None,
    Telemetry,  // F7
    HideHint,   // Esc
    Masses,     // M
    Parameters, // N
    StartPause, // A
    Stop,       // S
    Open,       // D
    Close,      // E
    Heater,     // H
    Pump,       // V
    Graph,      // G
    Table,      // T
    MassBox,    // Z
    LayerList,  // X
    StandBy,    // R
    Exit,       // B
};

// A key as the window saw it: the character of a letter key (any case, Latin or Russian), or
// F7 or Esc, and the modifiers held.
struct KeyStroke {
    char32_t letter = 0;
    bool f7 = false;
    bool escape = false;
    bool ctrl = false;
    bool alt = false;
};

// The Latin capital on the same key as `letter` in the Russian layout (Ф is A); a Latin letter
// as its capital; 0 for anything else.
char32_t latinKeyOf(char32_t letter);

// The hot key of a stroke. Ctrl and Alt combinations are none: Alt+letter is a button's mnemonic.
QuickKey quickKey(const KeyStroke& stroke);

} // namespace krn
