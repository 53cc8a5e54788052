#pragma once

#include "link/wire/RequestSet.h"

#include <cstdint>

namespace krn {

// Bits of `linkFlags`.
enum LinkFlag : std::uint8_t {
    EscapePending = 0x01,   // the last byte received was a single 0xFF
    FrameReady = 0x02,      // a good frame waits to be decoded
    AwaitingReply = 0x04,   // a command is in flight
    HidReplyAwaited = 0x10, // a command went out over HID and its reply is still to be read
};

// The link's dispatch state: the pending requests and the one command last taken.
struct LinkState {
    RequestSet requests;
    std::uint8_t pendingCommand = 0;
    std::uint8_t pendingArgument = 0;
    bool awaitingReply = false;
    bool hidReplyAwaited = false;
    bool heaterArgument = false; // inverted by every heater command
};

} // namespace krn
