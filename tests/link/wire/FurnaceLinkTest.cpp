/*
 * Tests how the link handles replies once a command is out. onBytes feeds received bytes,
 * checkReply decodes a completed frame into the status and ends the wait, and giveUpOnReply clears
 * the wait together with any partial frame. The cases cover corrupted, short, mismatched, split
 * and late replies, the unknown-model dialog shown once, the no-furnace panel, transfer
 * acknowledgements and the zone used for the displayed temperature. They also cover the HID link,
 * which clears its awaited-report flag when a frame ends and does not feed bytes after a good
 * frame in the same report, while a COM link feeds every byte read.
 */
#include "support/FailOnAnyBox.h"
#include "support/LinkTestFixture.h"
#include "support/fakes/FakeProgramming.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

using test::Bytes;
using test::LinkTest;
using test::replyBytes;

using FurnaceLinkTest = LinkTest;

// Byte 6 is the third payload byte; flipping a bit in it fails the checksum. Nothing is decoded,
// the wait goes on and stop stays queued until giveUpOnReply clears the awaiting, frame-ready and
// escape flags.
TEST_F(FurnaceLinkTest, corruptedReplyIsNotDecodedAndHoldsTheNextCommandUntilGivenUp) {
    link.raise(Request::Status);
    link.raise(Request::Stop);
    ASSERT_TRUE(sendNext());
    Bytes reply = replyBytes(3, {0x2C, 0x01, 80, 3, 0});
    reply[6] ^= 0x10; // one bit of the vacuum byte
    link.onBytes(reply);
    EXPECT_FALSE(link.checkReply());
    EXPECT_FALSE(link.status().statusReceived);
    EXPECT_TRUE(link.awaitingReply());
    EXPECT_FALSE(link.dispatch());
    EXPECT_EQ(link.receiverCounters().badChecksum, 1u);

    link.giveUpOnReply();
    EXPECT_EQ(link.linkFlags() & (AwaitingReply | FrameReady | EscapePending), 0);
    const auto next = sendNext();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->command, 2);
}

// The first five bytes reach into the payload. The tail fed after giving up contains no marker, so
// it completes nothing.
TEST_F(FurnaceLinkTest, giveUpForgetsAPartialReply) {
    link.raise(Request::Status);
    ASSERT_TRUE(sendNext());
    const Bytes reply = replyBytes(3, {0x2C, 0x01, 80, 3, 0});
    link.onBytes(std::span(reply).first(5));
    link.giveUpOnReply();
    link.onBytes(std::span(reply).subspan(5));
    EXPECT_FALSE(link.checkReply());
}

// A status reply one byte short still counts as the reply: the wait ends and the observer is told,
// but nothing is decoded, so the status stays default.
TEST_F(FurnaceLinkTest, replyOfTheWrongLengthEndsTheWaitWithoutDecoding) {
    link.raise(Request::Status);
    ASSERT_TRUE(sendNext());
    const auto handled = answer(3, {0x2C, 0x01, 80, 3});
    ASSERT_TRUE(handled);
    EXPECT_EQ(handled->command, 3);
    EXPECT_FALSE(handled->decoded);
    EXPECT_FALSE(link.awaitingReply());
    EXPECT_TRUE(link.status() == FurnaceStatus{});
    ASSERT_EQ(observer.handled.size(), 1u);
    EXPECT_FALSE(observer.handled[0].decoded);
}

// A support-temperature reply arriving while status was awaited still ends the wait and is
// decoded: 0x02BC = 700, low byte first.
TEST_F(FurnaceLinkTest, replyToAnotherCommandStillEndsTheWait) {
    link.raise(Request::Status);
    ASSERT_TRUE(sendNext());
    answer(4, {0xBC, 0x02});
    EXPECT_FALSE(link.awaitingReply());
    EXPECT_EQ(link.status().supportTemperature, 700);
}

// A 20-byte parameter block is rejected and ReadParameters is raised again. It precedes status, so
// it is sent first.
TEST_F(FurnaceLinkTest, parameterBlockOfAWrongLengthIsAskedForAgainAtOnce) {
    link.raise(Request::ReadParameters);
    link.raise(Request::Status);
    ASSERT_TRUE(sendNext());
    answer(51, Bytes(20, 0));
    EXPECT_TRUE(link.isPending(Request::ReadParameters));
    EXPECT_EQ(drain(), (Bytes{51, 3}));
}

// Three bytes, marker, address and command, complete nothing. The rest completes the frame, and
// zone time decodes as 0x003D = 61.
TEST_F(FurnaceLinkTest, replySplitAcrossReadsIsDecodedOnceComplete) {
    link.raise(Request::ZoneTime);
    ASSERT_TRUE(sendNext());
    const Bytes reply = replyBytes(56, {0x3D, 0x00, 0xF4, 0x01});
    link.onBytes(std::span(reply).first(3));
    EXPECT_FALSE(link.checkReply());
    link.onBytes(std::span(reply).subspan(3));
    ASSERT_TRUE(link.checkReply());
    EXPECT_EQ(link.status().zoneTime, 61);
}

// Id 18 comes back on three identify replies, but the box is shown once. The observer records one
// true then one false around it, and the panel text is "Unknown".
TEST_F(FurnaceLinkTest, unknownModelIsShownOnceHoweverOftenItArrives) {
    for (int reply = 0; reply < 3; ++reply) {
        link.raise(Request::Identify);
        ASSERT_TRUE(sendNext());
        answer(1, {18, 1, 2});
        EXPECT_FALSE(link.awaitingReply());
    }
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Внимание");
    EXPECT_EQ(dialogs.shown[0].text, "Неизвестный тип печи (id=18).");
    EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::Stop);
    EXPECT_EQ(dialogs.shown[0].buttons, DialogButtons::Ok);
    EXPECT_EQ(observer.holds, (std::vector<bool>{true, false}));
    EXPECT_EQ(link.panel(), FurnacePanel::Model);
    EXPECT_EQ(furnacePanelText(link.panel(), link.status(), Language::English), "Unknown");
}

// The box text is taken from the catalogue at the moment it is shown, so switching the language
// first gives the English caption and text.
TEST_F(FurnaceLinkTest, unknownModelBoxSpeaksTheCurrentLanguage) {
    catalogue.setLanguageIndex(Language::English);
    link.raise(Request::Identify);
    ASSERT_TRUE(sendNext());
    answer(1, {200, 1, 2});
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Attention");
    EXPECT_EQ(dialogs.shown[0].text, "Unknown furnace model (id=200).");
}

// failOnAnyBox fails the test if any dialog is shown; id 25 is a known model and leaves the holds
// empty.
TEST_F(FurnaceLinkTest, knownModelShowsNoBox) {
    test::failOnAnyBox(dialogs);
    link.raise(Request::Identify);
    ASSERT_TRUE(sendNext());
    answer(1, {25, 2, 3});
    EXPECT_TRUE(observer.holds.empty());
}

// After markNoFurnace the panel ignores status replies and changes only when an identify reply (id
// 23) arrives.
TEST_F(FurnaceLinkTest, noFurnaceUntilTheNextIdentification) {
    link.markNoFurnace();
    EXPECT_EQ(link.panel(), FurnacePanel::NoFurnace);
    link.raise(Request::Status);
    ASSERT_TRUE(sendNext());
    answer(3, {0, 0, 0, 0, 0});
    EXPECT_EQ(link.panel(), FurnacePanel::NoFurnace);
    link.raise(Request::Identify);
    ASSERT_TRUE(sendNext());
    answer(1, {23, 1, 5});
    EXPECT_EQ(link.panel(), FurnacePanel::Model);
}

// The acknowledgement reaches the programming source as the pair (command, first payload byte).
TEST_F(FurnaceLinkTest, transferAcknowledgementGoesToTheTransfers) {
    test::FakeProgramming programming;
    link.setProgrammingSource(&programming);
    link.raise(Request::LayerRecord);
    ASSERT_TRUE(sendNext());
    answer(112, {3});
    ASSERT_EQ(programming.acks.size(), 1u);
    EXPECT_EQ(programming.acks[0], (std::pair<std::uint8_t, std::uint8_t>{112, 3}));
}

// The mode and zone-time replies come first, and 0x01F4 sets the set point to 500. Two firing
// status replies with 0x01FB = 507 then display 502 in zone 3 and the measured 507 in zone 4.
TEST_F(FurnaceLinkTest, holdZoneUsesTheRunGivenToCheckReply) {
    answer(99, {32, 0, 0});
    answer(56, {0, 0, 0xF4, 0x01});                    // set point 500 °C
    answer(3, {0xFB, 0x01, 0, 3, 3}, RunKind::Firing); // 507 °C in zone 3
    EXPECT_EQ(link.status().displayTemperature, 502);
    answer(3, {0xFB, 0x01, 0, 3, 4}, RunKind::Firing); // zone 4: heating
    EXPECT_EQ(link.status().displayTemperature, 507);
}

// Mode is awaited when the late status reply arrives. The reply is decoded (0x012C = 300) and ends
// the wait all the same.
TEST_F(FurnaceLinkTest, lateReplyAfterGivingUpIsHandledWithoutHarm) {
    link.raise(Request::Status);
    ASSERT_TRUE(sendNext());
    link.giveUpOnReply();
    link.raise(Request::Mode);
    ASSERT_TRUE(sendNext()); // mode asked; the late status reply arrives first
    answer(3, {0x2C, 0x01, 80, 3, 0});
    EXPECT_EQ(link.status().temperature, 300);
    EXPECT_FALSE(link.awaitingReply());
}

// Every test in this fixture starts from a link opened as HID.
class HidLinkTest : public LinkTest {
protected:
    HidLinkTest() { link.linkOpened(LinkKind::Hid); }
};

// HidReplyAwaited is set on sending and cleared once any frame ends. The bad checksum ends the
// frame but is not a reply, so awaitingReply stays true.
TEST_F(HidLinkTest, replyAwaitedFromSendingUntilTheFrameEnds) {
    link.raise(Request::Status);
    ASSERT_TRUE(sendNext());
    EXPECT_NE(link.linkFlags() & HidReplyAwaited, 0);
    Bytes reply = replyBytes(3, {0, 0, 0, 0, 0});
    reply.back() ^= 1; // even a bad frame ends the awaited read
    link.onBytes(reply);
    EXPECT_EQ(link.linkFlags() & HidReplyAwaited, 0);
    EXPECT_TRUE(link.awaitingReply());
}

// One 64-byte report holds a good mode reply, then a second one, then zero padding. Only the first
// is decoded, giving Standby, and no second reply is left for checkReply.
TEST_F(HidLinkTest, bytesAfterAGoodFrameInTheSameReportAreNotFed) {
    link.raise(Request::Mode);
    ASSERT_TRUE(sendNext());
    Bytes report = replyBytes(99, {34, 0, 0});
    const Bytes stale = replyBytes(99, {26, 5, 0});
    report.insert(report.end(), stale.begin(), stale.end());
    report.resize(64, 0);
    link.onBytes(report);
    ASSERT_TRUE(link.checkReply());
    EXPECT_EQ(link.status().mode, FurnaceMode::Standby);
    EXPECT_FALSE(link.checkReply());
}

// Closing the link clears the awaited-report flag, so no report is expected after close.
TEST_F(HidLinkTest, closingTheLinkStopsAwaitingAReport) {
    link.raise(Request::Status);
    ASSERT_TRUE(sendNext());
    link.linkClosed();
    EXPECT_EQ(link.linkFlags() & HidReplyAwaited, 0);
}

// Both replies in one COM read are fed. checkReply decodes from byte 26, giving Error, and the HID
// flag is never set on a COM link.
TEST_F(FurnaceLinkTest, comLinkFeedsEveryByteRead) {
    link.raise(Request::Mode);
    ASSERT_TRUE(sendNext());
    Bytes read = replyBytes(99, {34, 0, 0});
    const Bytes later = replyBytes(99, {26, 5, 0});
    read.insert(read.end(), later.begin(), later.end());
    link.onBytes(read);
    ASSERT_TRUE(link.checkReply());
    EXPECT_EQ(link.status().mode, FurnaceMode::Error); // the newer of two replies in one read wins
    EXPECT_EQ(link.linkFlags() & HidReplyAwaited, 0);
}

} // namespace
} // namespace krn
