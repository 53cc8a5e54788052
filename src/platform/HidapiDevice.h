/*
 * Declares the hidapi-backed HidDevice, a non-copyable owner of one raw hidapi handle that is null
 * while closed, which is what isOpen tests. open captures the identification strings and the
 * descriptor-derived report lengths, and the getters return copies of them without touching the
 * device.
 */
#pragma once

#include "platform/HidDevice.h"

// This forward declaration keeps hidapi.h out of the header, since hid_device is hidapi's alias
// for this struct.
struct hid_device_;

namespace krn {

// A HID device opened through hidapi (hidraw on Linux).
class HidapiDevice final : public HidDevice {
public:
    HidapiDevice() = default;
    ~HidapiDevice() override;
    // Copying is deleted because two copies would both close the same handle.
    HidapiDevice(const HidapiDevice&) = delete;
    HidapiDevice& operator=(const HidapiDevice&) = delete;

    bool open(const std::string& path) override;
    void close() override;
    bool isOpen() const override { return m_handle != nullptr; }

    bool writeReport(std::span<const std::uint8_t> report) override;
    std::optional<std::size_t> readReport(std::span<std::uint8_t> report,
                                          std::chrono::milliseconds timeout) override;

    HidReportLengths reportLengths() const override { return m_lengths; }
    std::string manufacturer() const override { return m_manufacturer; }
    std::string product() const override { return m_product; }
    std::string serialNumber() const override { return m_serialNumber; }

private:
    hid_device_* m_handle = nullptr;
    HidReportLengths m_lengths;
    std::string m_manufacturer;
    std::string m_product;
    std::string m_serialNumber;
};

} // namespace krn
