/*
 * Decides each reply's fate from two random draws and damages framed replies in place without
 * changing their framing. corrupt() flips one bit of a payload or checksum byte, and
 * breakChecksum() toggles the lowest bit of the last byte.
 */
#include "sim/FaultInjector.h"

namespace krn::sim {

namespace {
constexpr std::size_t kHeaderSize = 4; // marker, address, command, length
constexpr std::uint8_t kMarker = 0xFF;
} // namespace

ReplyFate FaultInjector::decide() {
    const double dropDraw = m_random.unit();
    const double corruptDraw = m_random.unit();
    ReplyFate fate;
    fate.dropped = dropDraw < m_settings.dropShare;
    // A dropped reply is never also corrupted, so corruptShare applies only to the replies that
    // survive the drop draw.
    fate.corrupted = !fate.dropped && corruptDraw < m_settings.corruptShare;
    fate.delay = m_settings.replyDelay;
    return fate;
}

void FaultInjector::corrupt(std::vector<std::uint8_t>& framed) {
    if (framed.size() <= kHeaderSize)
        return;
    // Candidates: payload bytes and the checksum that are not 0xFF (a doubled 0xFF pair is
    // left alone).
    std::vector<std::size_t> candidates;
    for (std::size_t i = kHeaderSize; i < framed.size(); ++i) {
        if (framed[i] != kMarker)
            candidates.push_back(i);
    }
    if (candidates.empty())
        return;
    const std::size_t at =
        candidates[m_random.below(static_cast<std::uint32_t>(candidates.size()))];
    const auto firstBit = m_random.below(8);
    for (std::uint32_t i = 0; i < 8; ++i) {
        // Bits are tried from a random start. A non-0xFF byte has at most one zero bit, so at most
        // one flip can produce 0xFF and another bit always works. For example, 0xFE with firstBit
        // 0 skips bit 0 (which gives 0xFF) and becomes 0xFC.
        const auto flipped = static_cast<std::uint8_t>(framed[at] ^ (1u << ((firstBit + i) % 8)));
        if (flipped != kMarker) {
            framed[at] = flipped;
            return;
        }
    }
}

void breakChecksum(std::vector<std::uint8_t>& framed) {
    if (framed.size() > kHeaderSize)
        framed.back() ^= 0x01;
}

} // namespace krn::sim
