#pragma once

#include <cstdint>

namespace krn {

// Closing the furnace link of either kind, implemented by the platform: the worker stops and
// pending I/O is cancelled before it returns, and the link is told.
class LinkCloser {
public:
    enum class Line : std::uint8_t { Silent, Logged }; // Logged: " COM3 closed." / " USB closed."

    virtual ~LinkCloser() = default;
    virtual void closeLink(Line line) = 0;
};

} // namespace krn
