/*
 * Tests TransportSelector, which puts one FurnaceLink over both a serial and a HID fake transport,
 * and PlatformLinkAccess on top of the driver. The fakes record the commands sent and the targets
 * opened, and they take delivered replies and losses from the test. The log's lines read newest
 * first, with the latest at index 0.
 */
#include "platform/TransportSelector.h"

#include "DriverRig.h"
#include "platform/PlatformLinkAccess.h"
#include "support/fakes/FakeTransport.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

using test::Bytes;

// One link over a serial port and a HID device chosen in turn.
struct SelectorRig {
    SelectorRig() { test::qtApp(); }

    test::FakeClock clock{{2024, 5, 6, 12, 34, 56, 0}};
    MessageCatalogue catalogue;
    test::TempFolder logs;
    MessageLog log{clock, logs.path()};
    test::FakeDialogs dialogs{test::BoxRule::Yes};
    test::FakeTransport com{LinkKind::Com};
    test::FakeTransport hid{LinkKind::Hid};
    // Members are built in declaration order, and each part takes references to earlier ones, so
    // transports must follow com and hid, and the link and driver must follow transports.
    TransportSelector transports{com, hid};
    FurnaceLink link{transports, clock, catalogue, dialogs};
    LinkDriver driver{link, transports, log, catalogue, clock};
};

TEST(TransportSelector, theLinkMovesFromTheSerialPortToTheHidDevice) {
    SelectorRig rig;
    ASSERT_TRUE(rig.driver.openPort("COM3"));
    // Opening sends exactly one command, code 51.
    EXPECT_EQ(rig.com.commands, (Bytes{51}));

    ASSERT_TRUE(rig.driver.openHidDevice("/dev/hidraw0"));

    EXPECT_FALSE(rig.com.isOpen());
    EXPECT_EQ(rig.link.kind(), LinkKind::Hid);
    EXPECT_EQ(rig.hid.commands, (Bytes{51}));
    // Three lines: the COM3 opening, its closing, and the USB opening, all stamped with the fake
    // clock's time.
    ASSERT_EQ(rig.log.lines().size(), 3u);
    EXPECT_EQ(rig.log.lines()[1], "12:34:56 COM3 закрыт.");
    EXPECT_EQ(rig.log.lines()[0], "12:34:56 USB успешно открыт.");
    // The test expects the caption to keep naming COM3 after the switch to HID.
    EXPECT_EQ(rig.driver.caption(), "KRN CONSOLE - COM3");
}

TEST(TransportSelector, onlyTheSelectedTransportIsHeard) {
    SelectorRig rig;
    ASSERT_TRUE(rig.driver.openHidDevice("/dev/hidraw0"));

    // A reply and a loss on the unselected serial transport must change nothing: no new command
    // goes out and the link stays open.
    rig.com.deliver(test::parametersReply());
    rig.com.lose();
    EXPECT_TRUE(rig.driver.isOpen());
    EXPECT_EQ(rig.hid.commands, (Bytes{51}));

    rig.hid.deliver(test::parametersReply());
    // The same reply on the HID side is answered with the next command, code 1.
    EXPECT_EQ(rig.hid.commands, (Bytes{51, 1}));
}

TEST(TransportSelector, aHidLinkIsClosedWithoutALineWhenAPortIsOpened) {
    SelectorRig rig;
    ASSERT_TRUE(rig.driver.openHidDevice("/dev/hidraw0"));
    ASSERT_TRUE(rig.driver.openPort("COM4"));

    EXPECT_FALSE(rig.hid.isOpen());
    // Only two lines appear, because the HID link is closed without one.
    ASSERT_EQ(rig.log.lines().size(), 2u);
    EXPECT_EQ(rig.log.lines()[0], "12:34:56 COM4 успешно открыт.");
    EXPECT_EQ(rig.com.commands, (Bytes{51}));
}

TEST(TransportSelector, aDriverOverOneTransportRefusesTheOtherKind) {
    // A driver over a single serial transport has no HID side, so openHidDevice fails before
    // opening any target.
    test::DriverRig<test::FakeTransport> rig; // a serial transport only
    EXPECT_FALSE(rig.driver.openHidDevice("/dev/hidraw0"));
    EXPECT_TRUE(rig.transport.openedTargets.empty());
    EXPECT_FALSE(rig.link.isOpen());
}

TEST(PlatformLinkAccess, opensAndClosesBothKindsThroughTheDriver) {
    SelectorRig rig;
    PlatformLinkAccess access(rig.driver);

    ASSERT_TRUE(access.openPort("COM5"));
    // A Logged close writes a line and a Silent one writes none, which is why only the COM5 close
    // appears among the three lines.
    access.closeLink(LinkCloser::Line::Logged);
    ASSERT_TRUE(access.openDevice("/dev/hidraw2"));
    access.closeLink(LinkCloser::Line::Silent);

    EXPECT_FALSE(rig.link.isOpen());
    const std::deque<std::string> expected{"12:34:56 USB успешно открыт.", "12:34:56 COM5 закрыт.",
                                           "12:34:56 COM5 успешно открыт."};
    EXPECT_EQ(rig.log.lines(), expected);
    EXPECT_EQ(rig.hid.openedTargets, std::vector<std::string>{"/dev/hidraw2"});
}

TEST(PlatformLinkAccess, portsNamedBesideTheSystemsComeAfterThemOnce) {
    // The system list keeps its order and extras not already in it follow, so ttyACM0 appears
    // once.
    EXPECT_EQ(portsWith({"ttyS0", "ttyACM0"}, {"/dev/pts/3", "ttyACM0"}),
              (std::vector<std::string>{"ttyS0", "ttyACM0", "/dev/pts/3"}));
}

} // namespace
} // namespace krn
