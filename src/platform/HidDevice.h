#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace krn {

// Report lengths in bytes, the report ID byte included (as the device's capabilities count them).
struct HidReportLengths {
    std::size_t input = 0;
    std::size_t output = 0;
};

// Reports of the furnace's HID interface: commands go out with ID 1, replies come in with ID 2.
inline constexpr std::uint8_t kHidOutputReportId = 1;
inline constexpr std::uint8_t kHidInputReportId = 2;
// The length assumed when the device's report descriptor cannot be read.
inline constexpr std::size_t kHidDefaultReportLength = 64;

// One opened HID device. open(), close() and the strings are called while no worker runs;
// writeReport() and readReport() are called by the link's worker thread only.
class HidDevice {
public:
    virtual ~HidDevice() = default;

    virtual bool open(const std::string& path) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Writes one output report; byte 0 is the report ID. False when the device refused it.
    virtual bool writeReport(std::span<const std::uint8_t> report) = 0;
    // Reads one input report into `report` (byte 0 receives the report ID), waiting at most
    // `timeout`. The number of bytes read, 0 when nothing came in time, nothing on an error.
    virtual std::optional<std::size_t> readReport(std::span<std::uint8_t> report,
                                                  std::chrono::milliseconds timeout) = 0;

    virtual HidReportLengths reportLengths() const = 0;
    virtual std::string manufacturer() const = 0;
    virtual std::string product() const = 0;
    virtual std::string serialNumber() const = 0;
};

} // namespace krn
