/*
 * Picks each platform service at build time. With KRN_HAVE_UDEV the device watcher is the udev
 * one; otherwise it is a watcher whose start and stop do nothing. With KRN_HAVE_DBUS the power
 * guard is DBusPowerGuard, given the catalogue and the link test; otherwise its keepAwake and
 * release do nothing and both arguments are ignored. Callers see the same interfaces either way.
 */
#include "platform/WatchServices.h"

#ifdef KRN_HAVE_UDEV
#include "platform/UdevDeviceWatcher.h"
#endif
#ifdef KRN_HAVE_DBUS
#include "platform/DBusPowerGuard.h"
#endif

namespace krn {

#ifdef KRN_HAVE_UDEV
std::unique_ptr<DeviceWatcher> makeDeviceWatcher() {
    return std::make_unique<UdevDeviceWatcher>();
}
#else
namespace {
class SilentDeviceWatcher final : public DeviceWatcher {
public:
    void start(DeviceListener&) override {}
    void stop() override {}
};
} // namespace

std::unique_ptr<DeviceWatcher> makeDeviceWatcher() {
    return std::make_unique<SilentDeviceWatcher>();
}
#endif

#ifdef KRN_HAVE_DBUS
std::unique_ptr<PowerGuard> makePowerGuard(const MessageCatalogue& catalogue,
                                           std::function<bool()> linked) {
    return std::make_unique<DBusPowerGuard>(catalogue, std::move(linked));
}
#else
namespace {
class IdlePowerGuard final : public PowerGuard {
public:
    void keepAwake() override {}
    void release() override {}
};
} // namespace

std::unique_ptr<PowerGuard> makePowerGuard(const MessageCatalogue&, std::function<bool()>) {
    return std::make_unique<IdlePowerGuard>();
}
#endif

} // namespace krn
