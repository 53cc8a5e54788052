/*
 * Turns udev events for hidraw and tty devices into listener calls. start() creates a udev context
 * and a netlink monitor, filters it to those two subsystems, and hooks its socket to a
 * QSocketNotifier. readEvents() drains the queued devices, copies each into a UdevEvent, lets
 * describeUdevEvent judge it, then calls deviceArrived or deviceRemoved. Every failure in start()
 * ends in stop(), which frees everything and clears the listener, so isWatching() is then false.
 */
#include "platform/UdevDeviceWatcher.h"

#include "platform/UdevEvent.h"

#include <QSocketNotifier>
#include <libudev.h>

namespace krn {

namespace {

// libudev gives null for an absent value; it becomes an empty string so no UdevEvent field is
// null.
std::string text(const char* value) {
    return value ? std::string(value) : std::string();
}

UdevEvent eventOf(udev_device* device) {
    UdevEvent event;
    event.action = text(udev_device_get_action(device));
    event.subsystem = text(udev_device_get_subsystem(device));
    event.devnode = text(udev_device_get_devnode(device));
    event.devpath = text(udev_device_get_devpath(device));
    for (udev_list_entry* entry = udev_device_get_properties_list_entry(device); entry;
         entry = udev_list_entry_get_next(entry))
        event.properties[text(udev_list_entry_get_name(entry))] =
            text(udev_list_entry_get_value(entry));
    return event;
}

} // namespace

UdevDeviceWatcher::UdevDeviceWatcher(QObject* parent)
    : QObject(parent) {}

UdevDeviceWatcher::~UdevDeviceWatcher() {
    stop();
}

void UdevDeviceWatcher::start(DeviceListener& listener) {
    // A repeated start() first drops the previous monitor and listener.
    stop();
    m_listener = &listener;
    m_udev = udev_new();
    // Events after udev's rules ran: the node exists and has its access rights.
    m_monitor = m_udev ? udev_monitor_new_from_netlink(m_udev, "udev") : nullptr;
    if (!m_monitor) {
        stop();
        return;
    }
    udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "hidraw", nullptr);
    udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "tty", nullptr);
    if (udev_monitor_enable_receiving(m_monitor) < 0) {
        stop();
        return;
    }
    m_notifier =
        std::make_unique<QSocketNotifier>(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &UdevDeviceWatcher::readEvents);
}

void UdevDeviceWatcher::stop() {
    // The notifier goes first so it stops watching the monitor's socket before that socket is
    // released.
    m_notifier.reset();
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    m_monitor = nullptr;
    if (m_udev)
        udev_unref(m_udev);
    m_udev = nullptr;
    m_listener = nullptr;
}

// The socket does not block: every event queued is taken now. A listener may stop the watcher
// while it handles an event; the loop then ends.
void UdevDeviceWatcher::readEvents() {
    while (m_monitor && m_listener) {
        udev_device* device = udev_monitor_receive_device(m_monitor);
        if (!device)
            return;
        const std::optional<DeviceEvent> event = describeUdevEvent(eventOf(device));
        // Released before the listener runs, since the UdevEvent already holds copies of
        // everything read.
        udev_device_unref(device);
        // Actions other than add or remove, and devices without a node, are skipped.
        if (!event)
            continue;
        if (event->change == DeviceChange::Arrived)
            m_listener->deviceArrived(event->device);
        else
            m_listener->deviceRemoved(event->device);
    }
}

} // namespace krn
