#include "platform/TransportSelector.h"

#include "DriverRig.h"
#include "FakeTransport.h"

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
    test::BoxDialogs dialogs;
    test::FakeTransport com{LinkKind::Com};
    test::FakeTransport hid{LinkKind::Hid};
    TransportSelector transports{com, hid};
    FurnaceLink link{transports, clock, catalogue, dialogs};
    LinkDriver driver{link, transports, log, catalogue, clock};
};

TEST(TransportSelector, theLinkMovesFromTheSerialPortToTheHidDevice) {
    SelectorRig rig;
    ASSERT_TRUE(rig.driver.openPort("COM3"));
    EXPECT_EQ(rig.com.commands, (Bytes{51}));

    ASSERT_TRUE(rig.driver.openHidDevice("/dev/hidraw0"));

    EXPECT_FALSE(rig.com.isOpen());
    EXPECT_EQ(rig.link.kind(), LinkKind::Hid);
    EXPECT_EQ(rig.hid.commands, (Bytes{51}));
    ASSERT_EQ(rig.log.lines().size(), 3u);
    EXPECT_EQ(rig.log.lines()[1], "12:34:56 COM3 закрыт.");
    EXPECT_EQ(rig.log.lines()[0], "12:34:56 USB успешно открыт.");
    EXPECT_EQ(rig.driver.caption(), "KRN CONSOLE - COM3");
}

TEST(TransportSelector, onlyTheSelectedTransportIsHeard) {
    SelectorRig rig;
    ASSERT_TRUE(rig.driver.openHidDevice("/dev/hidraw0"));

    rig.com.deliver(test::parametersReply());
    rig.com.lose();
    EXPECT_TRUE(rig.driver.isOpen());
    EXPECT_EQ(rig.hid.commands, (Bytes{51}));

    rig.hid.deliver(test::parametersReply());
    EXPECT_EQ(rig.hid.commands, (Bytes{51, 1}));
}

TEST(TransportSelector, aHidLinkIsClosedWithoutALineWhenAPortIsOpened) {
    SelectorRig rig;
    ASSERT_TRUE(rig.driver.openHidDevice("/dev/hidraw0"));
    ASSERT_TRUE(rig.driver.openPort("COM4"));

    EXPECT_FALSE(rig.hid.isOpen());
    ASSERT_EQ(rig.log.lines().size(), 2u);
    EXPECT_EQ(rig.log.lines()[0], "12:34:56 COM4 успешно открыт.");
    EXPECT_EQ(rig.com.commands, (Bytes{51}));
}

TEST(TransportSelector, aDriverOverOneTransportRefusesTheOtherKind) {
    test::DriverRig<test::FakeTransport> rig; // a serial transport only
    EXPECT_FALSE(rig.driver.openHidDevice("/dev/hidraw0"));
    EXPECT_TRUE(rig.transport.openedTargets.empty());
    EXPECT_FALSE(rig.link.isOpen());
}

} // namespace
} // namespace krn
