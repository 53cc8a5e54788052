#pragma once

#include "link/wire/FurnaceStatus.h"
#include "link/wire/LinkFrame.h"

#include <cstdint>
#include <optional>

namespace krn {

// The kind of program the console is running, which decides the hold zones whose shown
// temperature is kept near the set point.
enum class RunKind : std::uint8_t { None, Firing, Pressing };

// What a decoded reply asks of the link beyond the fields it stored.
struct ReplyOutcome {
    bool decoded = false;            // the reply had its expected length and was stored
    bool identified = false;         // an identification was decoded: the model is shown
    bool readParamsAgain = false;    // a parameter block of the wrong length came back
    bool settleAfterStop = false;    // the controller asked for a pause after a stop
    std::optional<std::uint8_t> ack; // a programming step's acknowledgement byte
};

// Decodes `reply` by its command code into `status`. A reply whose length is not one of those
// expected for its code stores nothing.
ReplyOutcome decodeReply(const LinkFrame& reply, FurnaceStatus& status, RunKind run);

// The temperature shown for a measured one: in the hold zones of a running program it stays
// within 2 °C of the zone's set point.
std::uint16_t displayedTemperature(const FurnaceStatus& status, RunKind run);

} // namespace krn
