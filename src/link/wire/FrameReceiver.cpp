/*
 * Rebuilds frames one byte per feed() call. Outside a frame, handleOutsideFrame() waits for a
 * start marker. Inside one, storeInFrame() collects address, command, length and payload and keeps
 * a running sum, until the checksum position hands over to endFrame(). m_escapePending carries a
 * 0xFF from one call to the next, so a doubled byte split between two reads still decodes as one.
 */
#include "link/wire/FrameReceiver.h"

namespace krn {

namespace {

// Positions within a frame, counted from the address as 1.
constexpr unsigned kCommandPosition = 2;
constexpr unsigned kLengthPosition = 3;
constexpr unsigned kFirstDataPosition = 4;

} // namespace

void FrameReceiver::reset() {
    m_inFrame = false;
    m_escapePending = false;
    m_frameReady = false;
    m_endedFrame = false;
    m_rxCount = 0;
    m_rxSum = 0;
}

bool FrameReceiver::feed(std::uint8_t byte) {
    m_endedFrame = false;
    if (!m_inFrame) {
        handleOutsideFrame(byte);
        return false;
    }
    // Position of this byte, counting the address as 1. With length 2 the data sit at 4 and 5 and
    // the checksum at 6.
    const unsigned position = m_rxCount + 1;
    // The checksum is never doubled, so its position decides before any 0xFF handling.
    if (!m_escapePending && position > kLengthPosition && position == m_building.length + 4u) {
        endFrame(byte);
        return m_frameReady;
    }
    if (m_escapePending) {
        m_escapePending = false;
        if (byte == kFrameMarker)
            return false; // the second half of a payload 0xFF, already stored and summed
        // A single 0xFF inside a frame was a new start marker: the unfinished frame is dropped and
        // this byte becomes the new address.
        ++m_counters.cutShort;
        startFrame(byte);
        return false;
    }
    storeInFrame(byte);
    return false;
}

void FrameReceiver::handleOutsideFrame(std::uint8_t byte) {
    if (m_escapePending) {
        m_escapePending = false;
        if (byte != kFrameMarker) {
            startFrame(byte);
            return;
        }
        m_counters.strayBytes += 2; // a doubled 0xFF between frames is data of no frame
        return;
    }
    if (byte == kFrameMarker)
        m_escapePending = true;
    else
        ++m_counters.strayBytes;
}

void FrameReceiver::startFrame(std::uint8_t address) {
    m_inFrame = true;
    m_building.address = address;
    // The sum covers address, command, length and payload, each payload 0xFF counted once. The
    // start marker is not part of it.
    m_rxSum = address;
    m_rxCount = 1;
}

void FrameReceiver::storeInFrame(std::uint8_t byte) {
    m_rxSum = static_cast<std::uint8_t>(m_rxSum + byte);
    m_escapePending = byte == kFrameMarker;
    ++m_rxCount;
    if (m_rxCount == kCommandPosition) {
        m_building.command = byte;
    } else if (m_rxCount == kLengthPosition) {
        if (byte > LinkFrame::kCapacity) {
            ++m_counters.oversizeLength;
            m_inFrame = false;
            m_escapePending = false;
            return;
        }
        m_building.length = byte;
    } else {
        // The data index is the count minus four. It stays below the length, because the checksum
        // position ends the frame first.
        m_building.data[m_rxCount - kFirstDataPosition] = byte;
    }
}

void FrameReceiver::endFrame(std::uint8_t checksum) {
    m_inFrame = false;
    m_escapePending = false;
    m_endedFrame = true;
    m_rxCount = 0;
    // A bad checksum leaves an earlier, still untaken frame in place.
    if (m_rxSum != checksum) {
        ++m_counters.badChecksum;
        return;
    }
    m_ready = m_building;
    m_frameReady = true;
    ++m_counters.goodFrames;
}

} // namespace krn
