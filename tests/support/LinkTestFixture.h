#pragma once

#include "core/MessageCatalogue.h"
#include "link/wire/FurnaceLink.h"
#include "support/WireBytes.h"
#include "support/fakes/FakeByteSink.h"
#include "support/fakes/FakeClock.h"
#include "support/fakes/FakeDialogs.h"
#include "support/fakes/FakeLinkObserver.h"

#include <gtest/gtest.h>
#include <optional>

namespace krn::test {

// One furnace link over a recording sink, opened as a COM link.
class LinkTest : public ::testing::Test {
protected:
    LinkTest() {
        link.setObserver(&observer);
        link.linkOpened(LinkKind::Com);
    }

    // Sends the next command and returns it, or nothing if none went out.
    std::optional<LinkFrame> sendNext() {
        const std::size_t before = sink.commands.size();
        if (!link.dispatch())
            return std::nullopt;
        EXPECT_EQ(sink.commands.size(), before + 1);
        return sink.last();
    }

    // The controller answers; the reply is taken and decoded.
    std::optional<HandledReply> answer(std::uint8_t command, const Bytes& payload,
                                       RunKind run = RunKind::None) {
        link.onBytes(replyBytes(command, payload));
        return link.checkReply(run);
    }

    // Sends every pending request, answering each with an empty reply (a whole parameter
    // block for the parameter read, which is asked for again otherwise), and returns the
    // commands in the order they went out.
    std::vector<std::uint8_t> drain() {
        std::vector<std::uint8_t> sent;
        while (const auto command = sendNext()) {
            sent.push_back(command->command);
            answer(command->command, command->command == 51 ? Bytes(38, 0) : Bytes{});
        }
        return sent;
    }

    FakeClock clock;
    FakeByteSink sink;
    FakeDialogs dialogs;
    FakeLinkObserver observer;
    MessageCatalogue catalogue;
    FurnaceLink link{sink, clock, catalogue, dialogs};
};

} // namespace krn::test
