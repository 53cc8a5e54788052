/*
 * Frames controller replies and reads frame payloads for tests: replyBytes fills a LinkFrame's
 * command, length and data, then encodes it; payloadOf copies the first length data bytes back
 * out.
 */
#pragma once

#include "link/wire/LinkFrame.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace krn::test {

using Bytes = std::vector<std::uint8_t>;

// A reply as the controller frames it.
inline Bytes replyBytes(std::uint8_t command, const Bytes& payload) {
    LinkFrame frame;
    frame.command = command;
    // The payload has to fit in frame.data, and its size is kept in one byte.
    frame.length = static_cast<std::uint8_t>(payload.size());
    std::copy(payload.begin(), payload.end(), frame.data.begin());
    return encodeFrame(frame);
}

inline Bytes payloadOf(const LinkFrame& frame) {
    return Bytes(frame.data.begin(), frame.data.begin() + frame.length);
}

} // namespace krn::test
