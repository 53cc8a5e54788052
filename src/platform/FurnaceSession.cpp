/*
 * Builds one furnace with its platform pieces and drives its start and end. The constructor binds
 * each QtTimer to a Furnace entry point and hands the furnace its I/O bundle. It then makes the
 * LinkDriver the furnace's request notifier and forwards the driver's status and caption signals.
 * startUp() follows construction. shutdown() stops the timers, the device watcher, the link and
 * the power inhibition, and the destructor runs it.
 */
#include "platform/FurnaceSession.h"

#include "platform/HidapiDevice.h"

namespace krn {

FurnaceSession::FurnaceSession(FurnaceParts parts, QObject* parent)
    : QObject(parent)
    , m_parts(std::move(parts))
    , m_hid(std::make_unique<HidapiDevice>())
    , m_pollTimer(QtTimer::Kind::Repeating, [this] { m_furnace.Timer1Timer(); })
    , m_searchTimer(QtTimer::Kind::SingleShot, [this] { m_furnace.searchTimeout(); })
    , m_hotplugTimer(QtTimer::Kind::SingleShot, [this] { m_furnace.hotplugTimeout(); })
    , m_secondTimer(QtTimer::Kind::Repeating,
                    [this] {
                        m_furnace.Timer1secTimer();
                        emit secondTicked();
                    })
    , m_access(m_driver)
    , m_furnace(m_parts, furnaceIo())
    , m_driver(m_furnace.link(), m_transports, m_parts.log, m_parts.catalogue, m_parts.clock) {
    m_furnace.setRequestNotifier(&m_driver);
    // The driver reads the current run's kind through this callback instead of a stored copy, so
    // it follows the furnace's run as it changes.
    m_driver.setRunKindSource([this] { return runKind(m_furnace.run()); });
    connect(&m_driver, &LinkDriver::statusChanged, this, &FurnaceSession::statusChanged);
    connect(&m_driver, &LinkDriver::captionChanged, this, &FurnaceSession::captionChanged);
}

FurnaceSession::~FurnaceSession() {
    shutdown();
    // m_driver is declared after m_furnace and so is destroyed first; clearing the notifier leaves
    // the furnace without a pointer to it.
    m_furnace.setRequestNotifier(nullptr);
}

FurnaceIo FurnaceSession::furnaceIo() {
    return {.sink = m_transports,
            .serial = m_access,
            .hid = m_access,
            .closer = m_access,
            .pollTimer = m_pollTimer,
            .searchTimer = m_searchTimer,
            .hotplugTimer = m_hotplugTimer};
}

void FurnaceSession::addSearchPort(const std::string& port) {
    m_extraPorts.push_back(port);
    // The whole list is handed over again on each call, so the access always holds every port
    // added so far, in the order added.
    m_access.setExtraPorts(m_extraPorts);
}

void FurnaceSession::startUp(std::uint32_t pairedSerialNumber,
                             const std::optional<std::string>& port) {
    if (m_parts.deviceWatcher)
        m_parts.deviceWatcher->start(m_furnace.deviceListener());
    m_secondTimer.start(SecondCycle::kInterval);
    if (port) {
        m_furnace.setPairedSerialNumber(pairedSerialNumber);
        // A port that opens ends start-up here. On a failure, control falls through to the normal
        // search, with the paired number already set.
        if (m_furnace.opener().openComPort(*port))
            return;
    }
    m_furnace.startUp(pairedSerialNumber);
}

void FurnaceSession::shutdown() {
    // A repeated call, such as the destructor after an explicit shutdown(), returns here without
    // touching the stopped parts again.
    if (m_shutDown)
        return;
    m_shutDown = true;
    m_pollTimer.stop();
    m_searchTimer.stop();
    m_hotplugTimer.stop();
    m_secondTimer.stop();
    if (m_parts.deviceWatcher)
        m_parts.deviceWatcher->stop();
    m_driver.closeLink(LinkDriver::CloseLog::Quiet);
    m_parts.power.release();
}

} // namespace krn
