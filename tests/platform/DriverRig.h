#pragma once

#include "QtTestApp.h"
#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "link/wire/FurnaceLink.h"
#include "platform/LinkDriver.h"
#include "support/TempFolder.h"
#include "support/WireBytes.h"
#include "support/fakes/FakeClock.h"
#include "support/fakes/FakeDialogs.h"

#include <cstdint>
#include <utility>

namespace krn::test {

// Replies the controller gives, as the tests use them.
inline Bytes parametersReply() {
    return replyBytes(51, Bytes(38, 0x11));
}
// Model 23, firmware 2.15, built 14.3.24, serial number 230417.
inline Bytes identityReply(std::uint8_t model = 23) {
    return replyBytes(1, {model, 2, 15, 14, 3, 24, 0x11, 0x84, 0x03, 0x00});
}
// 812 °C, vacuum 64 %.
inline Bytes statusReply() {
    return replyBytes(3, {0x2C, 0x03, 64, 3, 0});
}

// One furnace link driven over `TransportType`, with its log at a fixed time of day.
template <typename TransportType> struct DriverRig {
    template <typename... Args>
    explicit DriverRig(Args&&... args)
        : transport(std::forward<Args>(args)...) {
        qtApp();
    }

    FakeClock clock{{2024, 5, 6, 12, 34, 56, 0}};
    MessageCatalogue catalogue;
    TempFolder logs;
    MessageLog log{clock, logs.path()};
    FakeDialogs dialogs{BoxRule::Yes};
    TransportType transport;
    FurnaceLink link{transport, clock, catalogue, dialogs};
    LinkDriver driver{link, transport, log, catalogue, clock};

    const std::string& lastLine() const { return log.lines().front(); }
};

} // namespace krn::test
