#pragma once

#include "programs/ProgParam.h"

namespace krn::test {

// A firing layer whose zones all have a width but the cooling ones:
//   3 pre-drying      0    ..  120    at 450
//   4 heating        120   ..  132.5  450 -> 500 at 240 °C/min
//   5 lift           132.5 ..  252.5  at 500
//   6 drying         252.5 ..  372.5
//   7 heating        372.5 ..  410    500 -> 650 at 240 °C/min
//   8 lift           410   ..  530    at 650
//   9 pre-heating    530   ..  590
//  11 heating        590   ..  895.45 650 -> 930 at 55 °C/min
//  12 firing         895.45..  955.45 at 930
//  13 cooling, 15 tempering, 16 cooling to opening: no time, 930 -> 650
//  18 opening        955.45.. 1015.45 at 650
// Vacuum on at 450 °C (before pre-heating: none), off at 929 °C on the firing heat-up.
inline ProgParam firingLayer() {
    ProgParam layer;
    layer.values = {450, 2,  40, 2,   500, 2, 100, 2, 650, 1,
                    930, 55, 60, 650, 0,   0, 650, 1, 450, 929};
    return layer;
}

// A pressing layer: 700 -> 900 °C at 100 °C/min (120 s), then firing, pressing and opening
// a minute each.
inline ProgParam pressingLayer() {
    ProgParam layer;
    layer.flags = ProgParam::kPressingFlag;
    layer.values = {700, 900, 100, 1, 0, 1, 0, 1};
    return layer;
}

} // namespace krn::test
