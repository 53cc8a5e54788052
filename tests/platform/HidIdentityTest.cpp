#include "link/supervision/FurnaceSearch.h"
#include "platform/HidEnumeration.h"
#include "platform/HidReportDescriptor.h"

#include <gtest/gtest.h>
#include <hidapi.h>
#include <vector>

namespace krn {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A vendor-defined interface as the furnace's firmware declares it: report 1 out and report 2 in,
// each 63 data bytes of 8 bits.
const Bytes furnaceDescriptor{
    0x06, 0x00, 0xFF, // Usage Page (vendor 0xFF00)
    0x09, 0x01,       // Usage (1)
    0xA1, 0x01,       // Collection (application)
    0x15, 0x00,       //   Logical Minimum (0)
    0x26, 0xFF, 0x00, //   Logical Maximum (255), two data bytes
    0x75, 0x08,       //   Report Size (8)
    0x85, 0x01,       //   Report ID (1)
    0x95, 0x3F,       //   Report Count (63)
    0x09, 0x01,       //   Usage (1)
    0x91, 0x02,       //   Output (data, variable, absolute)
    0x85, 0x02,       //   Report ID (2)
    0x95, 0x3F,       //   Report Count (63)
    0x09, 0x01,       //   Usage (1)
    0x81, 0x02,       //   Input (data, variable, absolute)
    0xC0,             // End Collection
};

// Input report 2 of 32 bytes split over two main items, output report 1 of 16 bytes, a feature
// report in between, and Push/Pop around a report size that must not leak.
const Bytes splitDescriptor{
    0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x75, 0x08, // Report Size (8)
    0x85, 0x02,                                           // Report ID (2)
    0x95, 0x10,                                           // Report Count (16)
    0x81, 0x02,                                           // Input: 16 bytes
    0xA4,                                                 // Push
    0x75, 0x10,                                           //   Report Size (16)
    0x95, 0x04,                                           //   Report Count (4)
    0xB1, 0x02,                                           //   Feature: not a report the link uses
    0xB4,                                                 // Pop: back to size 8, count 16
    0x81, 0x02,                                           // Input: 16 more bytes
    0x85, 0x01,                                           // Report ID (1)
    0x91, 0x02,                                           // Output: 16 bytes
    0xC0,
};

struct DescriptorCase {
    const char* name;
    Bytes descriptor;
    HidReportLengths expected;
};

class HidDescriptorLengths : public ::testing::TestWithParam<DescriptorCase> {};

TEST_P(HidDescriptorLengths, countTheDataBytesAndTheIdByte) {
    const DescriptorCase& c = GetParam();
    const HidReportLengths lengths = furnaceReportLengths(c.descriptor);
    EXPECT_EQ(lengths.input, c.expected.input);
    EXPECT_EQ(lengths.output, c.expected.output);
}

INSTANTIATE_TEST_SUITE_P(
    Descriptors, HidDescriptorLengths,
    ::testing::Values(
        DescriptorCase{"furnace", furnaceDescriptor, {64, 64}},
        DescriptorCase{"split", splitDescriptor, {33, 17}}, DescriptorCase{"empty", {}, {0, 0}},
        // Cut inside the input report's count item: only the output report was declared.
        DescriptorCase{
            "truncated", Bytes(furnaceDescriptor.begin(), furnaceDescriptor.begin() + 25), {0, 64}},
        // An item claiming more data than the descriptor holds ends the parse, nothing more.
        DescriptorCase{"overlong item", {0x75, 0x08, 0x85, 0x02, 0x97, 0x01}, {0, 0}}),
    [](const auto& param) {
        std::string name = param.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

hid_device_info entry(const wchar_t* manufacturer, const wchar_t* product, const wchar_t* serial) {
    hid_device_info info{};
    static char path[] = "/dev/hidraw3";
    info.path = path;
    info.vendor_id = 0x0483;
    info.manufacturer_string = const_cast<wchar_t*>(manufacturer);
    info.product_string = const_cast<wchar_t*>(product);
    info.serial_number = const_cast<wchar_t*>(serial);
    return info;
}

TEST(HidEnumeration, theDevicesStringsAreTakenAsUtf8) {
    const HidCandidate candidate = candidateFrom(entry(L"KESTOR", L"KRN", L"Печь-7"));
    EXPECT_EQ(candidate.path, "/dev/hidraw3");
    EXPECT_EQ(candidate.vendorId, 0x0483);
    EXPECT_EQ(candidate.manufacturer, "KESTOR");
    EXPECT_EQ(candidate.product, "KRN");
    EXPECT_EQ(candidate.serialNumber, "Печь-7");
    EXPECT_TRUE(isFurnaceCandidate(candidate));
}

TEST(HidEnumeration, aStringTheDeviceWouldNotGiveIsAbsentNotEmpty) {
    const HidCandidate candidate = candidateFrom(entry(nullptr, L"KRN", nullptr));
    EXPECT_FALSE(candidate.manufacturer.has_value());
    EXPECT_FALSE(candidate.serialNumber.has_value());
    EXPECT_FALSE(isFurnaceCandidate(candidate));
}

} // namespace
} // namespace krn
