#pragma once

#include "core/VirtualClock.h"

namespace krn::test {

// The virtual clock, set to noon of the first of January 2024 unless the test says otherwise.
class FakeClock final : public VirtualClock {
public:
    explicit FakeClock(const LocalDateTime& start = {2024, 1, 1, 12, 0, 0, 0})
        : VirtualClock(start) {}
};

} // namespace krn::test
