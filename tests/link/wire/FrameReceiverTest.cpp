/*
 * Checks the link's frame format. encodeFrame writes a 0xFF marker, address 1, command, length,
 * the payload with each 0xFF doubled, and a checksum equal to the low byte of the sum of address,
 * command, length and payload. FrameReceiver takes bytes one at a time and returns true from feed
 * when a good frame completes. It keeps counters for bad checksums, stray bytes, frames cut short
 * and oversize lengths. The tests cover round trips, splits at every position, noise between
 * frames, a marker that restarts a frame, oversize lengths, random garbage, the 100-byte payload
 * and reset.
 */
#include "link/wire/FrameReceiver.h"

#include "link/wire/LinkFrame.h"
#include "support/WireBytes.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <span>
#include <vector>

namespace krn {
namespace {

using test::Bytes;
using test::payloadOf;

// Leaves the address at LinkFrame's default; the expected wire bytes below carry address 1.
LinkFrame makeFrame(std::uint8_t command, const Bytes& payload) {
    LinkFrame frame;
    frame.command = command;
    frame.length = static_cast<std::uint8_t>(payload.size());
    for (std::size_t i = 0; i < payload.size(); ++i)
        frame.data[i] = payload[i];
    return frame;
}

// Feeds every byte and returns how many good frames completed.
int feedAll(FrameReceiver& receiver, std::span<const std::uint8_t> bytes) {
    int good = 0;
    for (std::uint8_t byte : bytes)
        good += receiver.feed(byte) ? 1 : 0;
    return good;
}

// wire is the whole expected byte string, marker first.
struct EncodingCase {
    const char* name;
    std::uint8_t command;
    Bytes payload;
    Bytes wire;
};

class FrameEncoding : public ::testing::TestWithParam<EncodingCase> {};

// Each case is encoded and compared byte for byte, then fed back through a fresh receiver, which
// must complete exactly one frame.
TEST_P(FrameEncoding, encodesToTheWireBytesAndDecodesBack) {
    const EncodingCase& c = GetParam();
    const LinkFrame frame = makeFrame(c.command, c.payload);
    EXPECT_EQ(encodeFrame(frame), c.wire);

    FrameReceiver receiver;
    EXPECT_EQ(feedAll(receiver, c.wire), 1);
    ASSERT_TRUE(receiver.frameReady());
    EXPECT_EQ(receiver.frame().address, 1);
    EXPECT_EQ(receiver.frame().command, c.command);
    EXPECT_EQ(payloadOf(receiver.frame()), c.payload);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameEncoding,
    ::testing::Values(
        // marker, address, command 10, length 1, payload 2, checksum 1+10+1+2 = 14
        EncodingCase{"driveChamberOpen", 10, {0x02}, {0xFF, 0x01, 0x0A, 0x01, 0x02, 0x0E}},
        // length 0: address, command, length, checksum after the marker
        EncodingCase{"emptyPayload", 3, {}, {0xFF, 0x01, 0x03, 0x00, 0x04}},
        // payload 0xFF doubled on the wire, counted once: 1+5+2+0xFF+0x10 = 0x117 -> 0x17
        EncodingCase{
            "payloadFfDoubled", 5, {0xFF, 0x10}, {0xFF, 0x01, 0x05, 0x02, 0xFF, 0xFF, 0x10, 0x17}},
        // 1+4+2+0xF0+0x0A = 0x101 -> 0x01; then a reply whose checksum is 0xFF, sent single:
        // 1+3+0xFA+0x01 = 0xFF
        EncodingCase{"checksumWraps", 4, {0xF0, 0x0A}, {0xFF, 0x01, 0x04, 0x02, 0xF0, 0x0A, 0x01}},
        EncodingCase{"checksumFfIsSentSingle", 3, {0xFA}, {0xFF, 0x01, 0x03, 0x01, 0xFA, 0xFF}},
        // a last payload byte 0xFF followed by a checksum 0xFF: 1+1+2+0xFC+0xFF = 0x1FF
        EncodingCase{"doubledFfBeforeChecksumFf",
                     1,
                     {0xFC, 0xFF},
                     {0xFF, 0x01, 0x01, 0x02, 0xFC, 0xFF, 0xFF, 0xFF}}),
    [](const ::testing::TestParamInfo<EncodingCase>& param) { return param.param.name; });

// 88 bytes of 0xFF double to 176, and marker, address, command, length and checksum add 5, giving
// 181. The checksum (1+62+88+88*0xFF) & 0xFF = 0x3F is not 0xFF, so it is not doubled.
TEST(FrameReceiver, allFfPayloadOfEightyEightBytesFramesToOneHundredEightyOne) {
    const LinkFrame frame = makeFrame(62, Bytes(88, 0xFF));
    const Bytes wire = encodeFrame(frame);
    EXPECT_EQ(wire.size(), 181u);
    EXPECT_LE(wire.size(), kMaxFramedLength);
    FrameReceiver receiver;
    EXPECT_EQ(feedAll(receiver, wire), 1);
    EXPECT_EQ(payloadOf(receiver.frame()), Bytes(88, 0xFF));
}

// wire[5] is the second payload byte. Flipping it breaks the checksum, so no frame is ready, but
// the frame still counts as ended and badChecksum is 1.
TEST(FrameReceiver, invalidChecksumDropsTheFrame) {
    Bytes wire = encodeFrame(makeFrame(3, {0x2C, 0x01, 0x50, 0x03, 0x02}));
    wire[5] ^= 0x04; // one payload bit flipped
    FrameReceiver receiver;
    EXPECT_EQ(feedAll(receiver, wire), 0);
    EXPECT_FALSE(receiver.frameReady());
    EXPECT_TRUE(receiver.endedFrame());
    EXPECT_EQ(receiver.counters().badChecksum, 1u);
}

// Splitting at every position, including between the bytes of a doubled 0xFF, shows that the
// receiver's state carries across feed calls.
TEST(FrameReceiver, frameSplitAcrossChunksStillDecodes) {
    const Bytes payload{0xFF, 0x00, 0xFF, 0xFF, 0x7F};
    const Bytes wire = encodeFrame(makeFrame(51, payload));
    for (std::size_t split = 1; split < wire.size(); ++split) {
        FrameReceiver receiver;
        const std::span<const std::uint8_t> all(wire);
        EXPECT_EQ(feedAll(receiver, all.first(split)), 0) << "split " << split;
        EXPECT_EQ(feedAll(receiver, all.subspan(split)), 1) << "split " << split;
        EXPECT_EQ(payloadOf(receiver.frame()), payload) << "split " << split;
    }
}

// All five leading bytes, the 0xFF 0xFF pair among them, count as stray, and the frame after them
// is still received.
TEST(FrameReceiver, bytesBetweenFramesAreIgnored) {
    Bytes wire{0x00, 0x13, 0xFF, 0xFF, 0x42};
    const Bytes frame = encodeFrame(makeFrame(99, {0x20, 0x00, 0x00}));
    wire.insert(wire.end(), frame.begin(), frame.end());
    FrameReceiver receiver;
    EXPECT_EQ(feedAll(receiver, wire), 1);
    EXPECT_EQ(receiver.frame().command, 99);
    EXPECT_EQ(receiver.counters().strayBytes, 5u);
}

// The first frame declares length 5 but holds one payload byte before the next frame's marker.
// That 0xFF is followed by 0x01, not by a second 0xFF, so it restarts the frame: cutShort is 1 and
// the second frame is delivered.
TEST(FrameReceiver, startMarkerInsideAFrameStartsAgain) {
    Bytes wire{0xFF, 0x01, 0x03, 0x05, 0x10};
    const Bytes frame = encodeFrame(makeFrame(4, {0x20, 0x03}));
    wire.insert(wire.end(), frame.begin(), frame.end());
    FrameReceiver receiver;
    EXPECT_EQ(feedAll(receiver, wire), 1);
    EXPECT_EQ(receiver.frame().command, 4);
    EXPECT_EQ(payloadOf(receiver.frame()), (Bytes{0x20, 0x03}));
    EXPECT_EQ(receiver.counters().cutShort, 1u);
}

// 101 is over the 100-byte maximum payload, so the receiver drops that frame and treats the 0x5A
// bytes as outside a frame until the next marker.
TEST(FrameReceiver, oversizeLengthDropsTheFrameWithoutWritingPastTheSlots) {
    // length 101 followed by far more than 100 bytes; then a good frame is still received
    Bytes wire{0xFF, 0x01, 0x33, 101};
    wire.insert(wire.end(), 300, 0x5A);
    const Bytes frame = encodeFrame(makeFrame(57, {0x19, 0x00}));
    wire.insert(wire.end(), frame.begin(), frame.end());
    FrameReceiver receiver;
    EXPECT_EQ(feedAll(receiver, wire), 1);
    EXPECT_EQ(receiver.counters().oversizeLength, 1u);
    EXPECT_EQ(receiver.frame().command, 57);
}

// A fixed seed makes the run repeatable. About a quarter of the garbage bytes are 0xFF (values
// 0..63 of 0..255), so markers and doubled pairs are frequent, and the garbage is 0 to 1020 bytes
// long. takeFrame discards anything the garbage happened to complete.
TEST(FrameReceiver, garbageNeverCorruptsTheNextFrame) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    FrameReceiver receiver;
    for (int round = 0; round < 200; ++round) {
        Bytes garbage(static_cast<std::size_t>(byte(random)) * 4);
        for (auto& b : garbage)
            b = static_cast<std::uint8_t>(byte(random) < 64 ? 0xFF : byte(random));
        feedAll(receiver, garbage);
        receiver.takeFrame();
        // a marker and an address bring the receiver back in step, whatever came before
        const Bytes frame = encodeFrame(makeFrame(99, {34, 0, static_cast<std::uint8_t>(round)}));
        feedAll(receiver, Bytes{0xFF, 0x01});
        ASSERT_EQ(feedAll(receiver, frame), 1) << "round " << round;
        EXPECT_EQ(payloadOf(receiver.frame()), (Bytes{34, 0, static_cast<std::uint8_t>(round)}));
        receiver.takeFrame();
    }
}

// i * 7 wraps modulo 256, so the payload also holds 0xFF bytes that are doubled on the wire.
TEST(FrameReceiver, fullHundredBytePayloadIsReceived) {
    Bytes payload(100);
    for (std::size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<std::uint8_t>(i * 7);
    FrameReceiver receiver;
    EXPECT_EQ(feedAll(receiver, encodeFrame(makeFrame(52, payload))), 1);
    EXPECT_EQ(payloadOf(receiver.frame()), payload);
}

// The first three bytes are marker, address and command. The tail after reset (length, payload 0,
// checksum) has no marker, so it is ignored.
TEST(FrameReceiver, takeFrameAndResetClearFrameReady) {
    const Bytes wire = encodeFrame(makeFrame(2, {0x00}));
    FrameReceiver receiver;
    feedAll(receiver, wire);
    ASSERT_TRUE(receiver.frameReady());
    receiver.takeFrame();
    EXPECT_FALSE(receiver.frameReady());

    // a reset in the middle of a frame forgets it: its tail alone completes nothing
    feedAll(receiver, std::span<const std::uint8_t>(wire).first(3));
    receiver.reset();
    EXPECT_EQ(feedAll(receiver, std::span<const std::uint8_t>(wire).subspan(3)), 0);
    EXPECT_FALSE(receiver.frameReady());
}

} // namespace
} // namespace krn
