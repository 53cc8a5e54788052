// Feeds arbitrary port input to a furnace link: every frame the receiver completes is handled as
// a reply, and commands keep going out, as in a real exchange.
#include "core/MessageCatalogue.h"
#include "link/wire/FurnaceLink.h"
#include "support/fakes/FakeByteSink.h"
#include "support/fakes/FakeClock.h"
#include "support/fakes/FakeDialogs.h"
#include "support/fakes/FakeProgramming.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

// Input: byte 0 picks the run kind, byte 1 the link kind, the missed ticks and the requests; the
// rest arrives as port reads of up to 64 bytes, each followed by a check for a reply and a
// dispatch.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    krn::test::FakeByteSink sink;
    krn::test::FakeClock clock;
    krn::test::FakeDialogs dialogs{krn::test::BoxRule::Yes};
    krn::test::FakeProgramming transfers;
    krn::MessageCatalogue catalogue;
    krn::FurnaceLink link(sink, clock, catalogue, dialogs);
    link.setProgrammingSource(&transfers);
    link.linkOpened((data[1] & 1) != 0 ? krn::LinkKind::Hid : krn::LinkKind::Com);
    const auto run = static_cast<krn::RunKind>(data[0] % 3);
    const std::span<const std::uint8_t> input(data + 2, size - 2);
    for (std::size_t at = 0; at < input.size(); at += 64) {
        link.raise(static_cast<krn::Request>((data[1] + at) % krn::kRequestCount));
        link.dispatch();
        link.onBytes(input.subspan(at, std::min<std::size_t>(64, input.size() - at)));
        // With bit 1 of byte 1 set, a read that completes no reply counts as a missed tick.
        if (!link.checkReply(run) && (data[1] & 2) != 0)
            link.giveUpOnReply();
    }
    return 0;
}
