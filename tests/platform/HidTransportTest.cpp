/*
 * Tests HidTransport through a DriverRig whose link runs over a FakeHidDevice. The fixture hands
 * the rig a device and keeps a raw pointer to it. Tests then open a hidraw path, push input
 * reports into the fake, and run the Qt event loop until the expected number of reports has been
 * written. Both written and input reports are 64-byte buffers that start with a report ID. The
 * cases cover how the first command is framed, which bytes of an input report reach the link, and
 * the state of driver, transport, device and link after a refused write, a broken read, a close
 * and a refused open.
 */
#include "platform/HidTransport.h"

#include "DriverRig.h"
#include "FakeHidDevice.h"
#include "link/wire/FurnaceTables.h"

#include <gtest/gtest.h>
#include <memory>

namespace krn {
namespace {

using namespace std::chrono_literals;
using test::Bytes;
using test::FakeHidDevice;

// An input report as the device sends it: ID 2, the bytes, zeros to the report's end.
FakeHidDevice::Report inputReport(std::initializer_list<Bytes> parts, std::uint8_t id = 2) {
    // The ID is the first byte, so ID 2 with a 6-byte part gives 2 followed by those 6 bytes.
    // resize then pads with zeros up to 64, or cuts off anything past it.
    FakeHidDevice::Report report{id};
    for (const Bytes& part : parts)
        report.insert(report.end(), part.begin(), part.end());
    report.resize(64, 0);
    return report;
}

// The console's link over HidTransport on a fake device, with retries that do not pause.
class HidTransportTest : public ::testing::Test {
protected:
    // makeDevice runs inside rig's initialiser and sets device there. device is declared before
    // rig, so its nullptr default is applied first and does not overwrite the pointer afterwards.
    HidTransportTest()
        : rig(makeDevice(), HidWorker::Timing{5ms, 0ms}) {}

    std::unique_ptr<FakeHidDevice> makeDevice() {
        // Ownership leaves with the returned unique_ptr, so the fixture's pointer does not own the
        // device.
        auto made = std::make_unique<FakeHidDevice>();
        device = made.get();
        return made;
    }

    bool reportsWritten(std::size_t count) {
        // Writes arrive asynchronously, so this runs the event loop for up to three seconds until
        // at least count reports exist. A plain check right after a call could see too few.
        return test::waitFor([&] { return device->written().size() >= count; });
    }

    // Opens the device and answers the parameter request.
    void openAndAnswerParameters() {
        ASSERT_TRUE(rig.driver.openHidDevice("/dev/hidraw7"));
        ASSERT_TRUE(reportsWritten(1));
        // The reply to the first report lets the link send its next command, which is the second
        // write awaited here.
        device->pushInput(inputReport({test::parametersReply()}));
        ASSERT_TRUE(reportsWritten(2));
    }

    FakeHidDevice* device = nullptr;
    test::DriverRig<HidTransport> rig;
};

TEST_F(HidTransportTest, theFirstCommandGoesOutAsOneReportWithIdOne) {
    ASSERT_TRUE(rig.driver.openHidDevice("/dev/hidraw7"));
    EXPECT_EQ(device->openedPath, "/dev/hidraw7");
    EXPECT_EQ(rig.lastLine(), "12:34:56 USB успешно открыт.");

    ASSERT_TRUE(reportsWritten(1));
    // Report ID 1 leads, then the command bytes, then zero padding to the same 64 bytes as an
    // input report.
    Bytes expected{0x01, 0xFF, 0x01, 0x33, 0x00, 0x34};
    expected.resize(64, 0);
    EXPECT_EQ(device->written()[0], expected);
}

TEST_F(HidTransportTest, repliesInInputReportsReachTheLinkWithoutTheirId) {
    openAndAnswerParameters();
    EXPECT_EQ(device->written()[1][3], 1); // Identify went out after the reply
    device->pushInput(inputReport({test::identityReply()}));

    ASSERT_TRUE(test::waitFor([&] { return rig.link.status().identified; }));
    // These values can only match if the leading report ID was removed before the bytes reached
    // the link's parser.
    EXPECT_EQ(rig.link.status().serialNumber, 230417u);
    EXPECT_EQ(rig.link.status().controllerParams[0], 0x11);
}

TEST_F(HidTransportTest, bytesAfterAGoodFrameInAReportAreNotFed) {
    ASSERT_TRUE(rig.driver.openHidDevice("/dev/hidraw7"));
    ASSERT_TRUE(reportsWritten(1));
    // The parameter block and, in the same report, a whole status reply after it.
    device->pushInput(inputReport({test::parametersReply(), test::statusReply()}));

    ASSERT_TRUE(reportsWritten(2));
    test::spin(50ms);
    // Only the parameter frame is taken from the report. There is one good frame and no status,
    // and the link still awaits the reply to the command it sent after the parameters.
    EXPECT_FALSE(rig.link.status().statusReceived);
    EXPECT_EQ(rig.link.receiverCounters().goodFrames, 1u);
    EXPECT_TRUE(rig.link.awaitingReply());

    // The next report is read afresh.
    device->pushInput(inputReport({test::identityReply()}));
    ASSERT_TRUE(test::waitFor([&] { return rig.link.status().identified; }));
}

TEST_F(HidTransportTest, reportsWithAnotherIdAreNotFed) {
    ASSERT_TRUE(rig.driver.openHidDevice("/dev/hidraw7"));
    ASSERT_TRUE(reportsWritten(1));
    // This is the same reply under report ID 3. No frame is counted, so no command follows the
    // parameter request.
    device->pushInput(inputReport({test::parametersReply()}, 3));
    test::spin(50ms);

    EXPECT_EQ(rig.link.receiverCounters().goodFrames, 0u);
    EXPECT_EQ(device->written().size(), 1u);
}

// Expected texts for one language: the panel text after the drop, and the tail of the log line
// after the device name.
struct DropCase {
    Language language;
    const char* panel;
    const char* line;
};

class HidLinkDrop : public HidTransportTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(HidLinkDrop, the5001stRefusedWriteDropsTheLinkAndShowsNoFurnace) {
    // The language is set before opening so that the closing log line and the panel text come out
    // in it.
    rig.catalogue.setLanguageIndex(GetParam().language);
    // Every write fails from the first on. The driver keeps retrying and closes everything on the
    // 5001st refusal.
    device->failAllWrites = true;

    ASSERT_TRUE(rig.driver.openHidDevice("/dev/hidraw7"));

    ASSERT_TRUE(test::waitFor([&] { return !rig.driver.isOpen(); }));
    EXPECT_EQ(device->attempts(), 5001u);
    EXPECT_FALSE(rig.transport.isOpen());
    EXPECT_FALSE(device->isOpen());
    EXPECT_FALSE(rig.link.isOpen());
    EXPECT_EQ(rig.lastLine(), std::string("12:34:56 USB") + GetParam().line);
    const auto panel = furnacePanelText(rig.link.panel(), rig.link.status(), GetParam().language);
    ASSERT_TRUE(panel);
    EXPECT_EQ(*panel, GetParam().panel);
}

INSTANTIATE_TEST_SUITE_P(Languages, HidLinkDrop,
                         ::testing::Values(DropCase{Language::Russian, "Нет печи", " закрыт."},
                                           DropCase{Language::English, "No furnace", " closed."}),
                         [](const auto& param) {
                             // The test name suffix comes from the language, giving one name per
                             // case.
                             return param.param.language == Language::English ? "English"
                                                                              : "Russian";
                         });

TEST_F(HidTransportTest, aDeviceThatCanNoLongerBeReadDropsTheLink) {
    openAndAnswerParameters();
    // Reads now fail while writes still succeed, and this alone is enough to drop the link.
    device->breakReads();

    ASSERT_TRUE(test::waitFor([&] { return !rig.driver.isOpen(); }));
    EXPECT_EQ(rig.link.panel(), FurnacePanel::NoFurnace);
}

TEST_F(HidTransportTest, closingStopsTheWorkerAndClosesTheDevice) {
    openAndAnswerParameters();
    // After a quiet close, pushed input and a raised request must both leave the device untouched.
    rig.driver.closeLink(LinkDriver::CloseLog::Quiet);

    EXPECT_FALSE(device->isOpen());
    const unsigned attempts = device->attempts();
    device->pushInput(inputReport({test::identityReply()}));
    rig.driver.raise(Request::Status);
    test::spin(50ms);
    // The attempt count is unchanged, so the raised status request never reached the device.
    EXPECT_EQ(device->attempts(), attempts);
    // The pushed identity reply was not read either.
    EXPECT_FALSE(rig.link.status().identified);
}

TEST_F(HidTransportTest, aDeviceThatWillNotOpenLeavesTheLinkClosedWithoutALogLine) {
    device->refuseOpen = true;
    EXPECT_FALSE(rig.driver.openHidDevice("/dev/hidraw7"));
    EXPECT_FALSE(rig.link.isOpen());
    // A refused open writes no log line but leaves an error text in lastError.
    EXPECT_TRUE(rig.log.lines().empty());
    EXPECT_FALSE(rig.driver.lastError().empty());
}

} // namespace
} // namespace krn
