/*
 * Cuts a byte block into link payload chunks in two ways. AddressedBlock writes a 16-bit target
 * address, low byte first, in front of each chunk of up to 20 bytes, then moves the address on by
 * the bytes sent. PaddedChunks sends fixed 66-byte chunks, zero-filling the last one, then empty
 * chunks, and can rewind by one chunk for a resend.
 */
#include "link/programming/BlockChunks.h"

#include <algorithm>
#include <utility>

namespace krn {

void AddressedBlock::load(ByteBlock bytes, std::uint16_t address) {
    m_bytes = std::move(bytes);
    m_sent = 0;
    m_address = address;
}

void AddressedBlock::release() {
    m_bytes = ByteBlock{};
    m_sent = 0;
}

std::uint8_t AddressedBlock::nextChunk(PayloadSlots data) {
    // The inner min caps m_sent at the block size so the subtraction cannot wrap. For example,
    // with 45 bytes and 40 already sent, size is 5 and the payload length is 7.
    const std::size_t size =
        std::min(kChunkSize, m_bytes.size() - std::min(m_sent, m_bytes.size()));
    data[0] = static_cast<std::uint8_t>(m_address & 0xFF);
    data[1] = static_cast<std::uint8_t>(m_address >> 8);
    std::copy_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_sent), size, data.begin() + 2);
    m_sent += size;
    m_address = static_cast<std::uint16_t>(m_address + size);
    return static_cast<std::uint8_t>(size + 2);
}

void PaddedChunks::load(ByteBlock bytes) {
    m_bytes = std::move(bytes);
    m_next = 0;
    m_lastStart = 0;
    m_spent = false;
    m_lastWasData = false;
}

void PaddedChunks::release() {
    load(ByteBlock{});
}

std::uint8_t PaddedChunks::nextChunk(PayloadSlots data) {
    m_lastWasData = !m_spent;
    if (m_spent)
        return 0;
    const std::size_t remaining = m_bytes.size() - m_next;
    const std::size_t size = std::min(kChunkSize, remaining);
    std::copy_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_next), size, data.begin());
    // Filler after the block's last byte: zeros.
    std::fill(data.begin() + static_cast<std::ptrdiff_t>(size),
              data.begin() + static_cast<std::ptrdiff_t>(kChunkSize), std::uint8_t{0});
    m_lastStart = m_next;
    m_next += size;
    // A short chunk marks the block spent. A block of exactly 66 bytes is not spent after its
    // first chunk, so the next call sends a 66-byte chunk of zeros and only then marks it spent.
    m_spent = remaining < kChunkSize;
    return static_cast<std::uint8_t>(kChunkSize);
}

void PaddedChunks::repeatLast() {
    // An empty chunk repeats as an empty chunk; a data chunk, the last one included, is sent
    // again from its own first byte.
    if (!m_lastWasData)
        return;
    // Rewinds to the start of the last data chunk and clears m_spent, so even a final short chunk
    // can be sent again.
    m_next = m_lastStart;
    m_spent = false;
}

} // namespace krn
