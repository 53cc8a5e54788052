#pragma once

#include "core/Clock.h"
#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "core/OperatorDialogs.h"
#include "core/PowerGuard.h"
#include "core/SoundPlayer.h"
#include "link/supervision/DeviceWatcher.h"
#include "link/supervision/PortDialog.h"
#include "platform/ComTransport.h"
#include "platform/HidTransport.h"
#include "platform/LinkDriver.h"
#include "platform/PlatformLinkAccess.h"
#include "platform/QtTimer.h"
#include "platform/TransportSelector.h"
#include "run/Furnace.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace krn {

// One furnace on this machine: the furnace's logic (Furnace) with everything of the platform
// around it, built and wired here once: the serial and HID transports behind one link driver,
// the poll timer `Timer1` and the waits of the search and of an arrived device. The link runs by
// events: a command goes out when a request is raised and when a reply has been handled; bytes
// received go straight through the receiver to the reply decoder; every command sent restarts
// `Timer1`.
class FurnaceSession final : public QObject {
    Q_OBJECT
public:
    explicit FurnaceSession(FurnaceParts parts, QObject* parent = nullptr);
    ~FurnaceSession() override;
    FurnaceSession(const FurnaceSession&) = delete;
    FurnaceSession& operator=(const FurnaceSession&) = delete;

    Furnace& furnace() { return m_furnace; }
    const Furnace& furnace() const { return m_furnace; }
    // The furnace's faces, for the windows.
    FurnaceActions& actions() { return m_furnace; }
    FurnaceView& view() { return m_furnace; }
    LinkDriver& driver() { return m_driver; }
    const LinkDriver& driver() const { return m_driver; }
    // The serial ports the search tries and the port lists show.
    SerialPortAccess& serialPorts() { return m_access; }

    // Ports tried after the system's own: a port named on the command line, the simulator's.
    void addSearchPort(const std::string& port);

    // Start-up: device events are watched from now on. With `port` that port is opened as the
    // operator's choice; otherwise, or when it cannot be opened, the furnace is searched for
    // (HID first, then every serial port). `pairedSerialNumber`: 0 for any furnace.
    void startUp(std::uint32_t pairedSerialNumber, const std::optional<std::string>& port = {});
    // The end of the application: polling stops, the link closes without a line and the
    // machine may sleep again. Runs once; later calls do nothing.
    void shutdown();

signals:
    // After every reply handled and every opening or closing of the link.
    void statusChanged();
    // "KRN CONSOLE - " and the port, from the first opening on.
    void captionChanged(const QString& caption);
    // The one-second cycle has run: the captions and the slow schedules follow it.
    void secondTicked();

private:
    FurnaceIo furnaceIo();

    FurnaceParts m_parts;
    ComTransport m_com;
    HidTransport m_hid;
    TransportSelector m_transports{m_com, m_hid};
    QtTimer m_pollTimer;
    QtTimer m_searchTimer;
    QtTimer m_hotplugTimer;
    QtTimer m_secondTimer; // `Timer1sec`: the one-second cycle, from start to exit
    // Opens and closes through m_driver, which needs the furnace's link and so comes after
    // the furnace; the access only keeps the reference until the first search uses it.
    PlatformLinkAccess m_access;
    std::vector<std::string> m_extraPorts;
    Furnace m_furnace;
    LinkDriver m_driver;
    bool m_shutDown = false;
};

} // namespace krn
