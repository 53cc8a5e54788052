#pragma once

#include "core/PowerGuard.h"

namespace krn::test {

// Counts how often the screen is kept awake.
class FakePowerGuard final : public PowerGuard {
public:
    void keepAwake() override { ++keeps; }
    void release() override {}

    int keeps = 0;
};

} // namespace krn::test
