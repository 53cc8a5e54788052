#pragma once

#include "link/wire/Transport.h"
#include "platform/HidDevice.h"
#include "platform/HidWorker.h"

#include <QByteArray>
#include <QObject>
#include <memory>

namespace krn {

// The furnace link over a USB HID device. Frames go out as output reports with ID 1; input
// reports with ID 2 are read on a worker thread and handed to this object on its own thread
// through a queued signal, where their bytes after the ID reach the listener. The listener
// (the link) therefore runs on the owner's thread only.
//
// The link is lost when one report fails to be written 5001 times in a row or a read fails:
// the listener gets failed() and then closed().
class HidTransport final : public QObject, public Transport {
    Q_OBJECT

public:
    explicit HidTransport(std::unique_ptr<HidDevice> device, HidWorker::Timing timing = {},
                          QObject* parent = nullptr);
    ~HidTransport() override;

    void open(const std::string& target) override;
    void close() override;
    bool isOpen() const override { return m_worker != nullptr; }
    LinkKind kind() const override { return LinkKind::Hid; }
    void setListener(TransportListener* listener) override { m_listener = listener; }
    void write(std::span<const std::uint8_t> bytes) override;

    // The lengths in use while open (a length the device does not report is taken as 64).
    HidReportLengths reportLengths() const { return m_lengths; }
    const HidDevice& device() const { return *m_device; }

signals:
    // Emitted on the worker thread; delivered queued to this object's thread.
    void reportRead(const QByteArray& report, quint64 generation);
    void deviceLost(int loss, quint64 generation);

private:
    void onReportRead(const QByteArray& report, quint64 generation);
    void onDeviceLost(int loss, quint64 generation);
    void shutDown();

    std::unique_ptr<HidDevice> m_device;
    const HidWorker::Timing m_timing;
    TransportListener* m_listener = nullptr;
    std::unique_ptr<HidWorker> m_worker;
    HidReportLengths m_lengths;
    // Reports and losses still queued from an earlier opening are recognised by this number.
    quint64 m_generation = 0;
};

} // namespace krn
