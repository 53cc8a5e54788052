#pragma once

#include <cstdint>

namespace krn {

// A reply taken from the receiver and handled.
struct HandledReply {
    std::uint8_t command = 0;
    std::uint8_t length = 0;
    bool decoded = false; // false: its length was not the expected one, nothing was stored
};

// What the link tells the console: the poll cycle restarts its period from every command sent
// and holds polling while the link shows a modal box; the views refresh after every reply.
class LinkObserver {
public:
    virtual ~LinkObserver() = default;
    virtual void commandSent(std::uint8_t command) = 0;
    virtual void replyHandled(const HandledReply& reply) = 0;
    virtual void pollingHeld(bool held) = 0;
};

} // namespace krn
