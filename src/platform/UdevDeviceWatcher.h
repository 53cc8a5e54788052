#pragma once

#include "link/supervision/DeviceWatcher.h"

#include <QObject>
#include <memory>

class QSocketNotifier;
struct udev;
struct udev_monitor;

namespace krn {

// Device arrival and removal on Linux: a udev monitor of the HID nodes and serial lines, read
// on the event loop whenever its socket has news, so the listener hears each event on the
// thread that drives the link. Without a device manager (a container, no udevd) no events come
// and nothing else changes.
class UdevDeviceWatcher final : public QObject, public DeviceWatcher {
    Q_OBJECT

public:
    explicit UdevDeviceWatcher(QObject* parent = nullptr);
    ~UdevDeviceWatcher() override;
    UdevDeviceWatcher(const UdevDeviceWatcher&) = delete;
    UdevDeviceWatcher& operator=(const UdevDeviceWatcher&) = delete;

    void start(DeviceListener& listener) override;
    void stop() override;
    bool isWatching() const { return m_monitor != nullptr; }

private:
    void readEvents();

    udev* m_udev = nullptr;
    udev_monitor* m_monitor = nullptr;
    std::unique_ptr<QSocketNotifier> m_notifier;
    DeviceListener* m_listener = nullptr;
};

} // namespace krn
