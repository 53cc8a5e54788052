/*
 * Builds the wire form of a link frame and its checksum. Both clip the payload to the frame's
 * capacity, and encodeFrame sums a copy that holds the clipped length, so the checksum agrees with
 * the length byte actually sent.
 */
#include "link/wire/LinkFrame.h"

#include <algorithm>

namespace krn {

namespace {

std::size_t payloadLength(const LinkFrame& frame) {
    return std::min<std::size_t>(frame.length, LinkFrame::kCapacity);
}

} // namespace

std::uint8_t frameChecksum(const LinkFrame& frame) {
    unsigned sum = frame.address + frame.command + frame.length;
    for (std::size_t i = 0; i < payloadLength(frame); ++i)
        sum += frame.data[i];
    return static_cast<std::uint8_t>(sum & 0xFFu);
}

std::vector<std::uint8_t> encodeFrame(const LinkFrame& frame) {
    const std::size_t length = payloadLength(frame);
    std::vector<std::uint8_t> out;
    // Four header bytes and a checksum surround a payload that at most doubles in size.
    out.reserve(5 + 2 * length);
    out.push_back(kFrameMarker);
    out.push_back(frame.address);
    out.push_back(frame.command);
    out.push_back(static_cast<std::uint8_t>(length));
    for (std::size_t i = 0; i < length; ++i) {
        out.push_back(frame.data[i]);
        if (frame.data[i] == kFrameMarker)
            out.push_back(kFrameMarker);
    }
    LinkFrame counted = frame;
    counted.length = static_cast<std::uint8_t>(length);
    out.push_back(frameChecksum(counted));
    return out;
}

} // namespace krn
