#pragma once

#include "link/wire/LinkFrame.h"

#include <cstdint>

namespace krn {

// Turns received bytes back into frames, one byte at a time.
//
// A 0xFF followed by anything but 0xFF starts a frame (that byte is the address); 0xFF 0xFF
// inside a frame is one payload byte 0xFF. The checksum byte is recognised by position before
// any 0xFF handling, so a checksum of 0xFF (sent single) still ends its frame. A completed
// frame with a good checksum is copied to frame() and FrameReady is set until takeFrame().
//
// Bytes outside a frame are ignored, a length above the 100 payload slots drops the frame, and
// nothing is ever stored beyond the slots.
class FrameReceiver {
public:
    struct Counters {
        std::uint32_t goodFrames = 0;
        std::uint32_t badChecksum = 0;
        std::uint32_t oversizeLength = 0;
        std::uint32_t cutShort = 0;   // a new start marker came before the frame's checksum
        std::uint32_t strayBytes = 0; // bytes between frames
    };

    // Returns true when this byte completed a frame with a good checksum.
    bool feed(std::uint8_t byte);

    // True when the last byte fed ended a frame, with a good checksum or not.
    bool endedFrame() const { return m_endedFrame; }

    bool frameReady() const { return m_frameReady; }
    bool escapePending() const { return m_escapePending; }
    const LinkFrame& frame() const { return m_ready; }
    void takeFrame() { m_frameReady = false; }

    // Forgets any partial frame and FrameReady; the counters stay.
    void reset();

    const Counters& counters() const { return m_counters; }

private:
    void startFrame(std::uint8_t address);
    void storeInFrame(std::uint8_t byte);
    void endFrame(std::uint8_t checksum);
    void handleOutsideFrame(std::uint8_t byte);

    LinkFrame m_building;
    LinkFrame m_ready;
    bool m_inFrame = false;
    bool m_escapePending = false;
    bool m_frameReady = false;
    bool m_endedFrame = false;
    // Bytes of the frame so far, address included; the checksum is byte length + 4.
    unsigned m_rxCount = 0;
    std::uint8_t m_rxSum = 0;
    Counters m_counters;
};

} // namespace krn
