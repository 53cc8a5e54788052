#pragma once

#include "programs/ProgParam.h"

namespace krn::test {

// A short firing that keeps every rule of the start check, whose every zone lasts long enough
// to be seen: one-minute holds, a firing hold of 30 s, one minute of closing, cooling and opening.
inline ProgParam shortFiring() {
    ProgParam layer;
    layer.values = {450, 1, 50, 1, 500, 1, 80, 1, 600, 1, 700, 100, 30, 650, 1, 1, 620, 1, 0, 0};
    return layer;
}

// A short pressing: heat at 100 °C/min to 700 °C, hold 30 s, press 30 s, open in a minute.
inline ProgParam shortPressing() {
    ProgParam layer;
    layer.flags = ProgParam::kPressingFlag;
    layer.values = {500, 700, 100, 0, 30, 0, 30, 1};
    return layer;
}

} // namespace krn::test
