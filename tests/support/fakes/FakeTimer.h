#pragma once

#include "core/VirtualTimer.h"

#include <chrono>

namespace krn::test {

// A timer of virtual time that counts how often it was started.
class VirtualTimer final : public krn::VirtualTimer {
public:
    using krn::VirtualTimer::VirtualTimer;

    void start(std::chrono::milliseconds interval) override {
        ++starts;
        krn::VirtualTimer::start(interval);
    }

    int starts = 0;
};

} // namespace krn::test
