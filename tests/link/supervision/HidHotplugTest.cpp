/*
 * Tests how device paths are described and how hotplug events steer the link. Windows interface
 * paths are split on '#' into a bus, a hex vendor id and a lowercased identity, with case ignored;
 * a hidraw node is its own identity. A removal ends the link only when bus, vendor and identity
 * all match the open device. With the Supervised fixture holding one furnace and one other HID
 * device, arrivals open the furnace when no link is open and are ignored otherwise. Removing the
 * furnace closes the link silently, and a paired console keeps an arrival only once its serial
 * number matches.
 */
#include "link/supervision/DeviceDescription.h"
#include "link/wire/StatusText.h"
#include "support/SupervisionFixture.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

using test::FakeFurnace;
using Lines = std::vector<std::string>;

struct PathCase {
    const char* path;
    DeviceBus bus;
    std::uint16_t vendor;
    const char* identity;
};

TEST(DeviceDescriptionTest, windowsInterfacePathsAreReadCaseBlind) {
    // The bus comes from the first '#' part and the vendor from its VID_ hex digits, while the
    // identity is the third part lowercased. For example, 7&2A3B&0&0000 becomes 7&2a3b&0&0000. A
    // path with no VID, or one whose VID is not hex, gives bus Other and vendor 0 but still keeps
    // its identity.
    const PathCase cases[] = {
        {R"(\\?\HID#VID_0483&PID_5750#7&2A3B&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030})",
         DeviceBus::Hid, 0x0483, "7&2a3b&0&0000"},
        {R"(\\?\hid#vid_0483&pid_5750&mi_00#7&2a3b&0&0000#{guid})", DeviceBus::Hid, 0x0483,
         "7&2a3b&0&0000"},
        {R"(\\?\USB#VID_0483&PID_5740#KRN000123#{a5dcbf10-6530-11d2-901f-00c04fb951ed})",
         DeviceBus::Usb, 0x0483, "krn000123"},
        {R"(\\?\HID#VID_046D&PID_C52B#8&1&0&0000#{guid})", DeviceBus::Hid, 0x046D, "8&1&0&0000"},
        {R"(\\?\USBSTOR#Disk&Ven_X#123#{guid})", DeviceBus::Other, 0, "123"},
        {R"(\\?\HID#VID_04G3#1#{guid})", DeviceBus::Other, 0, "1"}, // not a hex vendor
    };
    for (const PathCase& c : cases) {
        const DeviceDescription device = describeInterfacePath(c.path);
        EXPECT_EQ(device.bus, c.bus) << c.path;
        EXPECT_EQ(device.vendorId, c.vendor) << c.path;
        EXPECT_EQ(device.identity, c.identity) << c.path;
    }
    // a path without '#' parts (a hidraw node) is its own identity
    EXPECT_EQ(deviceIdentity("/dev/hidraw3"), "/dev/hidraw3");
}

TEST(DeviceDescriptionTest, onlyTheOpenFurnaceDeviceEndsTheLinkWhenRemoved) {
    const DeviceDescription hidFurnace{DeviceBus::Hid, 0x0483, "/dev/hidraw3", "/dev/hidraw3"};
    // Only a matching identity counts; another node or an empty open identity does not.
    EXPECT_TRUE(removesOpenDevice(hidFurnace, "/dev/hidraw3"));
    EXPECT_FALSE(removesOpenDevice(hidFurnace, "/dev/hidraw4"));
    EXPECT_FALSE(removesOpenDevice(hidFurnace, ""));
    const DeviceDescription usbFurnace =
        describeInterfacePath(R"(\\?\USB#VID_0483&PID_5750#7&2a3b&0&0000#{guid})");
    EXPECT_TRUE(removesOpenDevice(usbFurnace, "7&2a3b&0&0000"));
    DeviceDescription mouse = hidFurnace;
    mouse.vendorId = 0x046D;
    // The same identity no longer matches once the vendor or the bus differs.
    EXPECT_FALSE(removesOpenDevice(mouse, "/dev/hidraw3"));
    DeviceDescription disk = hidFurnace;
    disk.bus = DeviceBus::Other;
    EXPECT_FALSE(removesOpenDevice(disk, "/dev/hidraw3"));
}

DeviceDescription hidraw(const std::string& node, std::uint16_t vendor = 0x0483) {
    // Defaults to the vendor id the furnace's HID devices carry here.
    return {DeviceBus::Hid, vendor, node, deviceIdentity(node)};
}

class HidHotplugTest : public test::Supervised {
protected:
    HidHotplugTest() {
        // The furnace sits at hidraw3 and another product of the same vendor sits at hidraw4.
        ports.hidDevices = {
            {{0x0483, "KESTOR", "KRN", "SN1", "/dev/hidraw3"}, &controller},
            {{0x0483, "STMicro", "Probe", "SN2", "/dev/hidraw4"}, &other},
        };
    }

    FakeFurnace controller;
    FakeFurnace other;
};

TEST_F(HidHotplugTest, aFurnacePluggedInWhileNoLinkIsOpenIsOpenedAtOnce) {
    portDialog.showing = true;
    hotplug.deviceArrived(hidraw("/dev/hidraw3"));
    EXPECT_TRUE(link.isOpen());
    EXPECT_EQ(link.kind(), LinkKind::Hid);
    // An arrival that opens the furnace also aborts a port dialog that is showing, exactly once.
    EXPECT_EQ(portDialog.aborts, 1);
    EXPECT_EQ(session.hidIdentity, "/dev/hidraw3");
    EXPECT_EQ(logTexts(), (Lines{" USB успешно открыт.", " 'KRN' s/n:/dev/hidraw3"}));
    runFor(std::chrono::milliseconds(10));
    EXPECT_TRUE(controller.receivedCommand(1));
}

TEST_F(HidHotplugTest, arrivalOfADeviceOfAnotherMakerOrVendorIsIgnored) {
    hotplug.deviceArrived(hidraw("/dev/hidraw4"));
    hotplug.deviceArrived(hidraw("/dev/hidraw3", 0x046D));
    // hidraw9 is not in the port list, so the device cannot be opened or asked for its strings.
    hotplug.deviceArrived(hidraw("/dev/hidraw9")); // gone before it could be asked
    EXPECT_FALSE(link.isOpen());
    EXPECT_TRUE(ports.openedDevices.empty());
}

TEST_F(HidHotplugTest, arrivalWhileAComLinkIsOpenIsIgnored) {
    // The HID list is emptied while the link starts so that the COM port is chosen, then restored
    // before the arrival.
    const auto plugged = std::exchange(ports.hidDevices, {});
    startWithFurnaceOnCom(other);
    ports.hidDevices = plugged;
    hotplug.deviceArrived(hidraw("/dev/hidraw3"));
    EXPECT_TRUE(ports.openedDevices.empty());
    EXPECT_EQ(link.kind(), LinkKind::Com);
    EXPECT_TRUE(ports.closes.empty());
}

TEST_F(HidHotplugTest, removingAnotherHidDeviceLeavesTheLinkOpen) {
    hotplug.deviceArrived(hidraw("/dev/hidraw3"));
    hotplug.deviceRemoved(hidraw("/dev/hidraw4"));
    hotplug.deviceRemoved(hidraw("/dev/hidraw3", 0x046D));
    EXPECT_TRUE(link.isOpen());
    EXPECT_TRUE(ports.closes.empty());
}

TEST_F(HidHotplugTest, pullingOutTheFurnaceClosesTheLinkAndTheSearchFollows) {
    hotplug.deviceArrived(hidraw("/dev/hidraw3"));
    ticks(2);
    hotplug.deviceRemoved(hidraw("/dev/hidraw3"));
    EXPECT_FALSE(link.isOpen());
    ASSERT_EQ(ports.closes.size(), 1u);
    // Pulling out the device closes the link without a log line, unlike a search that rejects a
    // device.
    EXPECT_EQ(ports.closes[0].second, LinkCloser::Line::Silent);
    EXPECT_EQ(currentStatusText(link, Language::English), "No furnace");
    // with nothing to reach the poll cycle searches after its sixteenth idle tick
    ports.hidDevices.clear();
    ticks(17);
    EXPECT_EQ(logCount(" Установка порта соединения."), 1);
}

TEST_F(HidHotplugTest, aPairedConsoleKeepsAnArrivedFurnaceOnlyWithItsNumber) {
    search.setPairedSerialNumber(123456);
    controller.serialNumber = 654321;
    hotplug.deviceArrived(hidraw("/dev/hidraw3"));
    // The arrival opens the device but waits on this timer for its serial number before keeping
    // it.
    EXPECT_TRUE(hotplugTimer.isActive()); // the wait for its serial number
    runFor(FurnaceSearch::kProbeWait);
    EXPECT_FALSE(link.isOpen());
    // A wrong number closes the device again, with a logged USB line.
    EXPECT_EQ(logCount(" USB закрыт."), 1);

    controller.serialNumber = 123456;
    portDialog.showing = true;
    hotplug.deviceArrived(hidraw("/dev/hidraw3"));
    EXPECT_EQ(portDialog.aborts, 0); // not before the furnace said who it is
    runFor(FurnaceSearch::kProbeWait);
    EXPECT_TRUE(link.isOpen());
    // The dialog is aborted only after the matching number arrives within one probe wait.
    EXPECT_EQ(portDialog.aborts, 1);
}

} // namespace
} // namespace krn
