#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace krn {

// One frame of the furnace link, used for commands and replies alike. `length` counts the
// payload bytes before 0xFF doubling; multi-byte payload values are little-endian.
struct LinkFrame {
    static constexpr std::size_t kCapacity = 100;

    std::uint8_t address = 1;
    std::uint8_t command = 0;
    std::uint8_t length = 0;
    std::array<std::uint8_t, kCapacity> data{};
};

// The frame start marker; inside a payload the same byte is sent twice.
inline constexpr std::uint8_t kFrameMarker = 0xFF;

// The longest frame on the wire: marker, header, a full payload of 0xFF doubled, checksum. (The
// largest command payload is 88 bytes, which frames to at most 181 bytes.)
inline constexpr std::size_t kMaxFramedLength = 4 + 2 * LinkFrame::kCapacity + 1;

// The low 8 bits of address + command + length + every payload byte (each counted once).
std::uint8_t frameChecksum(const LinkFrame& frame);

// Frames `frame` for the wire: marker, address, command, length, the payload with every 0xFF
// doubled, checksum. A length above the payload capacity is clipped to it.
std::vector<std::uint8_t> encodeFrame(const LinkFrame& frame);

} // namespace krn
