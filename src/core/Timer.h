#pragma once

#include <chrono>

namespace krn {

// A timer the logic starts and stops; whoever owns it calls the logic's timeout handler when it
// expires. Whether it repeats is decided where it is built: the poll timer repeats, the waits of
// the furnace search fire once. Starting a running timer starts its period afresh.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void start(std::chrono::milliseconds interval) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

} // namespace krn
