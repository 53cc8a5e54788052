#pragma once

#include "link/supervision/DeviceDescription.h"

namespace krn {

// What a device watcher reports, on the thread that drives the link.
class DeviceListener {
public:
    virtual ~DeviceListener() = default;
    virtual void deviceArrived(const DeviceDescription& device) = 0;
    virtual void deviceRemoved(const DeviceDescription& device) = 0;
};

// The platform's device arrival and removal notifications (device-interface notifications on
// Windows, udev on Linux), for every device class; the rules of what to do are the listener's.
class DeviceWatcher {
public:
    virtual ~DeviceWatcher() = default;
    virtual void start(DeviceListener& listener) = 0;
    virtual void stop() = 0;
};

} // namespace krn
