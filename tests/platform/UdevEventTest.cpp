/*
 * Checks describeUdevEvent. It turns a udev event into a DeviceEvent with its change, bus, vendor
 * id, path and identity, or into nothing for events that are neither an arrival nor a removal. The
 * table of cases runs through one parameterised test, each instance named after its case. A last
 * test feeds described events to isFurnaceVendorHid, deviceIdentity and removesOpenDevice to show
 * that their identities agree.
 */
#include "platform/UdevEvent.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace krn {
namespace {

// The devpath of a hidraw node under the furnace's HID device (bus 0003 = USB).
constexpr const char* kFurnaceHidraw =
    "/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/0003:0483:5750.0007/hidraw/hidraw3";

// One expected translation; a vendor of 0 means none could be read, and identity is the key that
// arrivals and removals are matched by.
struct Case {
    const char* name;
    UdevEvent event;
    std::optional<DeviceChange> change; // none: the event means nothing
    DeviceBus bus;
    std::uint16_t vendor;
    const char* identity;
};

// The vendor is read from the HID device's name in the devpath, even on a removal with no
// properties. It comes from HID_ID when the path names no HID device. It comes from ID_VENDOR_ID
// for USB serial lines. It is 0 when a hex digit is bad, as the G in 04G3. A USB line with an
// unreadable vendor falls back to DeviceBus::Other. Change, bind and a node-less device give
// nothing.
const Case cases[] = {
    {"furnacePluggedIn",
     {"add", "hidraw", "/dev/hidraw3", kFurnaceHidraw, {{"SUBSYSTEM", "hidraw"}}},
     DeviceChange::Arrived,
     DeviceBus::Hid,
     0x0483,
     "/dev/hidraw3"},
    // The parent is gone by now; its name in the path still tells the vendor.
    {"furnacePulledOut",
     {"remove", "hidraw", "/dev/hidraw3", kFurnaceHidraw, {}},
     DeviceChange::Removed,
     DeviceBus::Hid,
     0x0483,
     "/dev/hidraw3"},
    {"otherVendorsHidNode",
     {"add",
      "hidraw",
      "/dev/hidraw0",
      "/devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.2/0003:046D:C52B.0003/hidraw/hidraw0",
      {}},
     DeviceChange::Arrived,
     DeviceBus::Hid,
     0x046D,
     "/dev/hidraw0"},
    {"vendorFromHidIdWhenThePathNamesNoHidDevice",
     {"add",
      "hidraw",
      "/dev/hidraw5",
      "/devices/virtual/misc/uhid/hidraw/hidraw5",
      {{"HID_ID", "0003:00000483:00005750"}}},
     DeviceChange::Arrived,
     DeviceBus::Hid,
     0x0483,
     "/dev/hidraw5"},
    {"malformedHidNameGivesNoVendor",
     {"add", "hidraw", "/dev/hidraw6", "/devices/x/0003:04G3:5750.0001/hidraw/hidraw6", {}},
     DeviceChange::Arrived,
     DeviceBus::Hid,
     0,
     "/dev/hidraw6"},
    {"usbSerialLine",
     {"add",
      "tty",
      "/dev/ttyACM0",
      "/devices/pci0000:00/usb1/1-3/1-3:1.0/tty/ttyACM0",
      {{"ID_BUS", "usb"}, {"ID_VENDOR_ID", "0483"}, {"ID_SERIAL_SHORT", "2051336B5453"}}},
     DeviceChange::Arrived,
     DeviceBus::Usb,
     0x0483,
     "/dev/ttyacm0"},
    {"builtInSerialLine",
     {"remove", "tty", "/dev/ttyS0", "/devices/pnp0/00:05/tty/ttyS0", {}},
     DeviceChange::Removed,
     DeviceBus::Other,
     0,
     "/dev/ttys0"},
    {"usbSerialLineWithABrokenVendor",
     {"add",
      "tty",
      "/dev/ttyUSB1",
      "/devices/usb1/1-4/tty/ttyUSB1",
      {{"ID_BUS", "usb"}, {"ID_VENDOR_ID", "xyz"}}},
     DeviceChange::Arrived,
     DeviceBus::Other,
     0,
     "/dev/ttyusb1"},
    {"changeOfAPresentDevice",
     {"change", "hidraw", "/dev/hidraw3", kFurnaceHidraw, {}},
     std::nullopt,
     DeviceBus::Other,
     0,
     ""},
    {"bindingOfADriver",
     {"bind", "hidraw", "/dev/hidraw3", kFurnaceHidraw, {}},
     std::nullopt,
     DeviceBus::Other,
     0,
     ""},
    {"deviceWithoutANode",
     {"add", "tty", "", "/devices/virtual/tty/console", {}},
     std::nullopt,
     DeviceBus::Other,
     0,
     ""},
};

// gtest finds this PrintTo by lookup in the parameter's namespace, so failure messages name the
// case instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class UdevEventTranslation : public ::testing::TestWithParam<Case> {};

TEST_P(UdevEventTranslation, describesTheDeviceAsTheArrivalAndRemovalRulesSeeIt) {
    const Case& c = GetParam();
    const std::optional<DeviceEvent> described = describeUdevEvent(c.event);
    // Presence must agree first; cases that expect nothing have nothing more to compare.
    ASSERT_EQ(described.has_value(), c.change.has_value());
    if (!described)
        return;
    EXPECT_EQ(described->change, *c.change);
    EXPECT_EQ(described->device.bus, c.bus);
    EXPECT_EQ(described->device.vendorId, c.vendor);
    // path is the event's devnode unchanged, while identity can differ from it, as '/dev/ttyACM0'
    // gives '/dev/ttyacm0'.
    EXPECT_EQ(described->device.path, c.event.devnode);
    EXPECT_EQ(described->device.identity, c.identity);
}

// Each instance is named by its case's name, so those names must be letters and digits only.
INSTANTIATE_TEST_SUITE_P(Events, UdevEventTranslation, ::testing::ValuesIn(cases),
                         [](const auto& param) { return std::string(param.param.name); });

// The identity is what the HID layer's path gives, so an arrival finds its device among the
// enumerated ones and a removal matches the open link.
TEST(UdevEvents, theFurnacesNodeMatchesTheRulesForArrivalAndRemoval) {
    const auto plugged = describeUdevEvent({"add", "hidraw", "/dev/hidraw3", kFurnaceHidraw, {}});
    const auto pulled = describeUdevEvent({"remove", "hidraw", "/dev/hidraw3", kFurnaceHidraw, {}});
    ASSERT_TRUE(plugged && pulled);
    // The vendor read from the devpath is enough for a furnace HID, and the arrival's identity
    // equals what deviceIdentity gives for the same node.
    EXPECT_TRUE(isFurnaceVendorHid(plugged->device));
    EXPECT_EQ(plugged->device.identity, deviceIdentity("/dev/hidraw3"));
    EXPECT_TRUE(removesOpenDevice(pulled->device, deviceIdentity("/dev/hidraw3")));
    // A removal matches only the open device with the same identity, not a neighbouring hidraw
    // node.
    EXPECT_FALSE(removesOpenDevice(pulled->device, deviceIdentity("/dev/hidraw4")));

    const auto serial = describeUdevEvent({"remove",
                                           "tty",
                                           "/dev/ttyACM0",
                                           "/devices/usb1/1-3/tty/ttyACM0",
                                           {{"ID_BUS", "usb"}, {"ID_VENDOR_ID", "0483"}}});
    ASSERT_TRUE(serial);
    // A USB serial line from the same vendor is not a furnace HID, and its removal does not match
    // an open hidraw identity.
    EXPECT_FALSE(isFurnaceVendorHid(serial->device));
    EXPECT_FALSE(removesOpenDevice(serial->device, deviceIdentity("/dev/hidraw3")));
}

} // namespace
} // namespace krn
