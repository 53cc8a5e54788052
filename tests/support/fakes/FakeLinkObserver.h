#pragma once

#include "link/wire/LinkObserver.h"

#include <cstdint>
#include <vector>

namespace krn::test {

// Keeps every command sent, reply handled and change of the polling hold, in order.
class FakeLinkObserver final : public LinkObserver {
public:
    void commandSent(std::uint8_t command) override { sent.push_back(command); }
    void replyHandled(const HandledReply& reply) override { handled.push_back(reply); }
    void pollingHeld(bool held) override { holds.push_back(held); }

    std::vector<std::uint8_t> sent;
    std::vector<HandledReply> handled;
    std::vector<bool> holds;
};

} // namespace krn::test
