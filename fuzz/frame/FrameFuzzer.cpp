// Feeds arbitrary port input to a furnace link: every frame the receiver completes is handled as
// a reply, and commands keep going out, as in a real exchange.
#include "core/Clock.h"
#include "core/MessageCatalogue.h"
#include "link/wire/FurnaceLink.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace {

class NullSink final : public krn::ByteSink {
public:
    void write(std::span<const std::uint8_t>) override {}
};

class StillClock final : public krn::Clock {
public:
    std::chrono::steady_clock::time_point steadyNow() const override { return {}; }
    krn::LocalDateTime localNow() const override { return {}; }
};

class OkDialogs final : public krn::OperatorDialogs {
public:
    krn::DialogAnswer show(const krn::DialogMessage&) override { return krn::DialogAnswer::Ok; }
};

class FillingTransfers final : public krn::ProgrammingPayloadSource {
public:
    std::uint8_t buildPayload(std::uint8_t command,
                              std::span<std::uint8_t, krn::LinkFrame::capacity> data) override {
        std::fill(data.begin(), data.end(), command);
        return 88;
    }
    void acknowledged(std::uint8_t, std::uint8_t) override {}
};

} // namespace

// Input: byte 0 picks the run kind, byte 1 the link kind, the missed ticks and the requests; the
// rest arrives as port reads of up to 64 bytes, each followed by a check for a reply and a
// dispatch.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    NullSink sink;
    StillClock clock;
    OkDialogs dialogs;
    FillingTransfers transfers;
    krn::MessageCatalogue catalogue;
    krn::FurnaceLink link(sink, clock, catalogue, dialogs);
    link.setProgrammingSource(&transfers);
    link.linkOpened((data[1] & 1) != 0 ? krn::LinkKind::Hid : krn::LinkKind::Com);
    const auto run = static_cast<krn::RunKind>(data[0] % 3);
    const std::span<const std::uint8_t> input(data + 2, size - 2);
    for (std::size_t at = 0; at < input.size(); at += 64) {
        link.raise(static_cast<krn::Request>((data[1] + at) % krn::requestCount));
        link.dispatch();
        link.onBytes(input.subspan(at, std::min<std::size_t>(64, input.size() - at)));
        // With bit 1 of byte 1 set, a read that completes no reply counts as a missed tick.
        if (!link.checkReply(run) && (data[1] & 2) != 0)
            link.giveUpOnReply();
    }
    return 0;
}
