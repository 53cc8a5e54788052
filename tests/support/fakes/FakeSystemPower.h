#pragma once

#include "core/SystemPower.h"

#include <functional>

namespace krn::test {

// The computer's power switch, answering as the test chose; each request is counted and
// `whenAsked` may look at the world at that moment.
class FakeSystemPower final : public SystemPower {
public:
    Answer powerOff() override {
        ++requests;
        if (whenAsked)
            whenAsked();
        return answer;
    }

    Answer answer{true, {}};
    int requests = 0;
    std::function<void()> whenAsked;
};

} // namespace krn::test
