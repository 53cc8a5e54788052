#pragma once

#include "run/ModeReactionHooks.h"

namespace krn::test {

// The finish report: asked for at the end of a program when the test says so; prints counted.
class FakeReport final : public FinishReport {
public:
    bool askAtFinish() const override { return ask; }
    void print() override { ++prints; }

    bool ask = false;
    int prints = 0;
};

} // namespace krn::test
