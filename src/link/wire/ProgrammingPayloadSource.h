#pragma once

#include "link/wire/LinkFrame.h"

#include <cstdint>
#include <span>

namespace krn {

// The program transfers behind commands 6, 8, 9, 62 to 65 and 110 to 112: they fill the
// payload at the moment the command is sent and take the controller's one-byte answers. The
// chunked transfers also withdraw their own requests through the link when they end.
class ProgrammingPayloadSource {
public:
    virtual ~ProgrammingPayloadSource() = default;
    // Fills `data` for `command` and returns the payload length (at most the slots given).
    virtual std::uint8_t buildPayload(std::uint8_t command,
                                      std::span<std::uint8_t, LinkFrame::kCapacity> data) = 0;
    // The reply to command 6, 8, 9, 110, 111 or 112, carrying one byte.
    virtual void acknowledged(std::uint8_t command, std::uint8_t value) = 0;
};

} // namespace krn
