#pragma once

#include "link/wire/LinkFrame.h"
#include "support/WireBytes.h"

#include <chrono>

namespace krn::test {

// What stands behind a port: a controller that takes command frames and sends bytes back.
class FurnaceEnd {
public:
    virtual ~FurnaceEnd() = default;
    // A command arrives; returns what the controller sends back at once.
    virtual Bytes command(const LinkFrame& frame) = 0;
    // Time passes for the controller (plugged or not); returns what it sent meanwhile.
    virtual Bytes elapse(std::chrono::milliseconds) { return {}; }
};

} // namespace krn::test
