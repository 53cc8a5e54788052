/*
 * Wraps one hidapi device handle. open() first closes any earlier handle, opens the given path,
 * then reads the manufacturer, product and serial strings and derives the report lengths from the
 * device's report descriptor; the header's getters return these cached values. Writes and timed
 * reads go straight to hidapi, and any failure, including having no handle open, comes back as
 * false or nullopt. The descriptor comes from hidapi itself when the library offers the call;
 * otherwise, on Linux, it is read from the hidraw node's sysfs file, and elsewhere it is empty.
 */
#include "platform/HidapiDevice.h"

#include "platform/HidReportDescriptor.h"

#include <QString>
#include <array>
#include <filesystem>
#include <fstream>
#include <hidapi.h>
#include <iterator>
#include <vector>

namespace krn {

namespace {

// Strings are read into buffers of 253 wide characters (506 bytes of UTF-16).
constexpr std::size_t kStringCapacity = 253;

using StringReader = int (*)(hid_device*, wchar_t*, std::size_t);

// Returns an empty string when the reader fails. The last slot is forced to a terminator, so a
// string that fills the whole buffer is cut short rather than read past its end.
std::string readString(hid_device* handle, StringReader reader) {
    std::array<wchar_t, kStringCapacity> buffer{};
    if (reader(handle, buffer.data(), buffer.size()) != 0)
        return {};
    buffer.back() = L'\0';
    return QString::fromWCharArray(buffer.data()).toStdString();
}

std::vector<std::uint8_t> reportDescriptor([[maybe_unused]] hid_device* handle,
                                           [[maybe_unused]] const std::string& path) {
#if HID_API_VERSION >= HID_API_MAKE_VERSION(0, 14, 0)
    std::vector<std::uint8_t> buffer(4096);
    const int size = hid_get_report_descriptor(handle, buffer.data(), buffer.size());
    // A negative error result becomes an empty vector rather than being converted into a huge
    // unsigned size.
    buffer.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    return buffer;
#elif defined(__linux__)
    // hidapi before 0.14 has no descriptor call; the hidraw node's descriptor is in sysfs.
    const std::filesystem::path node(path);
    // Only a path directly under /dev is looked up, and its file name picks the sysfs entry: for
    // example, /dev/hidraw2 reads /sys/class/hidraw/hidraw2/device/report_descriptor.
    if (node.parent_path() != "/dev")
        return {};
    std::ifstream file("/sys/class/hidraw" / node.filename() / "device/report_descriptor",
                       std::ios::binary);
    // A file that failed to open yields an empty vector.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
#else
    return {};
#endif
}

} // namespace

HidapiDevice::~HidapiDevice() {
    close();
}

bool HidapiDevice::open(const std::string& path) {
    // Reopening releases the earlier handle first, and if hid_open_path fails the object stays
    // closed.
    close();
    m_handle = hid_open_path(path.c_str());
    if (!m_handle)
        return false;
    m_manufacturer = readString(m_handle, hid_get_manufacturer_string);
    m_product = readString(m_handle, hid_get_product_string);
    m_serialNumber = readString(m_handle, hid_get_serial_number_string);
    m_lengths = furnaceReportLengths(reportDescriptor(m_handle, path));
    return true;
}

void HidapiDevice::close() {
    if (m_handle)
        hid_close(m_handle);
    // The handle is reset after closing, so a second close, including the destructor's, does
    // nothing.
    m_handle = nullptr;
}

bool HidapiDevice::writeReport(std::span<const std::uint8_t> report) {
    return m_handle && hid_write(m_handle, report.data(), report.size()) >= 0;
}

std::optional<std::size_t> HidapiDevice::readReport(std::span<std::uint8_t> report,
                                                    std::chrono::milliseconds timeout) {
    if (!m_handle)
        return std::nullopt;
    const int count =
        hid_read_timeout(m_handle, report.data(), report.size(), static_cast<int>(timeout.count()));
    // A negative count is an error; zero means no report arrived within the timeout and is
    // returned as a valid size.
    if (count < 0)
        return std::nullopt;
    return static_cast<std::size_t>(count);
}

} // namespace krn
