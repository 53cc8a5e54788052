/*
 * Strikes and clears the faults a NamedFaults holds. shapeReply() rewrites a reply's fate and
 * refuses() answers for a transfer piece, and each uses up a once-only fault as it strikes.
 */
#include "sim/NamedFaults.h"

namespace krn::sim {

void NamedFaults::clear(NamedFault fault) {
    switch (fault) {
    case NamedFault::NoReply:
        m_drops.clear();
        break;
    case NamedFault::RefuseRecord:
        m_records.clear();
        break;
    case NamedFault::RepeatChunk:
        m_chunks.clear();
        break;
    case NamedFault::BadChecksum:
        m_badChecksum = false;
        break;
    case NamedFault::ErrorAt:
        m_programError.reset();
        break;
    }
}

// Assigning a default object empties every kind at once.
void NamedFaults::clearAll() {
    *this = NamedFaults{};
}

void NamedFaults::shapeReply(std::uint8_t command, ReplyFate& fate) {
    if (const auto drop = m_drops.find(command); drop != m_drops.end()) {
        fate.dropped = true;
        // A lost reply needs no corruption, so any random one is cancelled.
        fate.corrupted = false;
        // A once drop is removed as it strikes; an always drop stays until cleared.
        if (drop->second == Times::Once)
            m_drops.erase(drop);
    }
    if (m_badChecksum && !fate.dropped) {
        m_badChecksum = false;
        // The checksum alone is wrong: a flipped payload bit as well could make it right again.
        fate.corrupted = false;
        fate.badChecksum = true;
    }
}

bool NamedFaults::refuses(const TransferPiece& piece) {
    auto& armed = piece.kind == TransferPiece::Kind::Record ? m_records : m_chunks;
    // erase returns how many were removed, so a number strikes once and the same piece sent again
    // is taken.
    return armed.erase(piece.number) > 0;
}

} // namespace krn::sim
