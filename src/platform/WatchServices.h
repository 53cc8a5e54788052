#pragma once

#include "core/MessageCatalogue.h"
#include "core/PowerGuard.h"
#include "link/supervision/DeviceWatcher.h"

#include <functional>
#include <memory>

namespace krn {

// The device watcher of the platform the console runs on: udev on Linux. Where the platform
// has none yet it reports nothing; the Windows one (device-interface notifications for every
// interface class, registered for the console window) belongs here behind the same interface.
std::unique_ptr<DeviceWatcher> makeDeviceWatcher();

// The power guard of the platform: the desktop's screen saver service on Linux. It keeps the
// machine awake while `linked` says the furnace link is open. Where the platform has none yet
// (Windows: the thread execution state) it does nothing.
std::unique_ptr<PowerGuard> makePowerGuard(const MessageCatalogue& catalogue,
                                           std::function<bool()> linked);

} // namespace krn
