#pragma once

#include "link/programming/TransferBlocks.h"
#include "link/wire/LinkFrame.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace krn {

using PayloadSlots = std::span<std::uint8_t, LinkFrame::kCapacity>;

// Older transfer: a block written into the controller's memory, each chunk its 16-bit target
// address and up to 20 bytes of the block; the address moves on by the bytes sent.
class AddressedBlock {
public:
    static constexpr std::size_t kChunkSize = 20;

    void load(ByteBlock bytes, std::uint16_t address);
    void release();
    // Fills the next chunk and returns the payload length (address included).
    std::uint8_t nextChunk(PayloadSlots data);
    bool allSent() const { return m_sent >= m_bytes.size(); }
    std::size_t size() const { return m_bytes.size(); }

private:
    ByteBlock m_bytes;
    std::size_t m_sent = 0;
    std::uint16_t m_address = 0;
};

// Newer transfer: a block in chunks of 66 bytes. The last data chunk is filled up with zeros to
// 66 bytes; after it the block is spent and every further chunk is empty, until the controller
// says it has the block. The controller may ask for the chunk last sent again.
class PaddedChunks {
public:
    static constexpr std::size_t kChunkSize = 66;

    void load(ByteBlock bytes);
    void release();
    // Fills the next chunk and returns its length: 66, or 0 once the block is spent.
    std::uint8_t nextChunk(PayloadSlots data);
    // The next chunk is the one last sent.
    void repeatLast();
    std::size_t size() const { return m_bytes.size(); }

private:
    ByteBlock m_bytes;
    std::size_t m_next = 0;
    std::size_t m_lastStart = 0;
    bool m_spent = false;
    bool m_lastWasData = false;
};

} // namespace krn
