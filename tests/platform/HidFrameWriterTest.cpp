/*
 * Tests how HidFrameWriter cuts a frame into HID reports and how it retries refused writes.
 * WriterRig builds the writer around a FakeHidDevice, a pause callback that only counts, and a
 * keep-going callback that reports the link closed once the pause count reaches closeAfter.
 * Reports of length L carry report ID 1 and L - 1 frame bytes, with the last one zero-padded. A
 * report may fail 5000 times in a row, each failure followed by one pause; the 5001st failure
 * drops the link.
 */
#include "platform/HidFrameWriter.h"

#include "FakeHidDevice.h"

#include <gtest/gtest.h>
#include <numeric>
#include <string>

namespace krn {
namespace {

using test::FakeHidDevice;

std::vector<std::uint8_t> frameOf(std::size_t length) {
    // Bytes run 1, 2, 3 and so on with no zero among them for any frame used here, so zero padding
    // cannot be mistaken for frame data.
    std::vector<std::uint8_t> frame(length);
    std::iota(frame.begin(), frame.end(), std::uint8_t{1});
    return frame;
}

// A writer whose pauses cost nothing; counts them and can close the link after some.
struct WriterRig {
    explicit WriterRig(std::size_t reportLength = 64)
        : writer(
              device, reportLength, [this] { ++pauses; }, [this] { return pauses < closeAfter; }) {}

    FakeHidDevice device;
    unsigned pauses = 0;
    // ~0u is the largest unsigned value, far beyond any pause count these tests reach.
    unsigned closeAfter = ~0u;
    HidFrameWriter writer;
};

struct SplitCase {
    std::size_t frameLength;
    std::size_t reportLength;
    std::size_t reports;
};

class HidReportSplitting : public ::testing::TestWithParam<SplitCase> {};

TEST_P(HidReportSplitting, everyReportBeginsWithIdOneAndCarriesTheNextFrameBytes) {
    const SplitCase c = GetParam();
    WriterRig rig(c.reportLength);
    const std::vector<std::uint8_t> frame = frameOf(c.frameLength);

    ASSERT_EQ(rig.writer.write(frame), HidWriteResult::Sent);

    const auto reports = rig.device.written();
    ASSERT_EQ(reports.size(), c.reports);
    std::vector<std::uint8_t> carried;
    for (const auto& report : reports) {
        ASSERT_EQ(report.size(), c.reportLength);
        EXPECT_EQ(report[0], 1);
        carried.insert(carried.end(), report.begin() + 1, report.end());
    }
    EXPECT_TRUE(std::equal(frame.begin(), frame.end(), carried.begin()));
    // The rest of the last report holds nothing from earlier frames.
    EXPECT_TRUE(std::all_of(carried.begin() + static_cast<std::ptrdiff_t>(frame.size()),
                            carried.end(), [](std::uint8_t byte) { return byte == 0; }));
}

// Reports carry reportLength - 1 data bytes: 63 for 64-byte reports, so 181 bytes need 3; 64 for
// 65-byte reports, still 3; and 7 for 8-byte reports, so 10 bytes need 2.
INSTANTIATE_TEST_SUITE_P(Lengths, HidReportSplitting,
                         ::testing::Values(SplitCase{5, 64, 1},   // a command without payload
                                           SplitCase{63, 64, 1},  // fills one report exactly
                                           SplitCase{64, 64, 2},  // one byte more
                                           SplitCase{181, 64, 3}, // the longest framed command
                                           SplitCase{181, 65, 3}, // 64 data bytes per report
                                           SplitCase{10, 8, 2}),
                         [](const auto& param) {
                             // Builds names such as frame181report64.
                             return "frame" + std::to_string(param.param.frameLength) + "report" +
                                    std::to_string(param.param.reportLength);
                         });

TEST(HidFrameWriter, aReportRefused5000TimesIsStillRetriedAndSent) {
    WriterRig rig;
    rig.device.failWrites({5000});

    EXPECT_EQ(rig.writer.write(frameOf(5)), HidWriteResult::Sent);

    // 5000 refused attempts, each followed by one pause, and then the 5001st attempt succeeds.
    EXPECT_EQ(rig.device.attempts(), 5001u);
    EXPECT_EQ(rig.pauses, 5000u);
    EXPECT_EQ(rig.device.written().size(), 1u);
}

TEST(HidFrameWriter, the5001stConsecutiveFailureDropsTheLink) {
    WriterRig rig;
    rig.device.failAllWrites = true;

    EXPECT_EQ(rig.writer.write(frameOf(5)), HidWriteResult::Dropped);

    EXPECT_EQ(rig.device.attempts(), 5001u);
    // After the 5001st failure the writer gives up without pausing again.
    EXPECT_EQ(rig.pauses, 5000u);
}

TEST(HidFrameWriter, failuresAreCountedPerReport) {
    WriterRig rig;
    // Each report of a three-report frame is refused 4000 times: 12000 failures in all, but
    // never 5001 in a row.
    rig.device.failWrites({4000, 4000, 4000});

    EXPECT_EQ(rig.writer.write(frameOf(181)), HidWriteResult::Sent);
    // Each report's count restarts once it has been sent, so no run of failures reaches the limit.
    EXPECT_EQ(rig.device.written().size(), 3u);
}

TEST(HidFrameWriter, aLinkClosedMeanwhileStopsTheRetries) {
    WriterRig rig;
    rig.device.failAllWrites = true;
    rig.closeAfter = 10;

    EXPECT_EQ(rig.writer.write(frameOf(5)), HidWriteResult::Abandoned);
    // Ten attempts and ten pauses; the keep-going check after the tenth pause stops the writer
    // before an eleventh attempt.
    EXPECT_EQ(rig.device.attempts(), 10u);
}

} // namespace
} // namespace krn
