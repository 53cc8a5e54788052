/*
 * Runs the tool's service furnace on one named serial port, driven in real time by Qt's event
 * loop. SerialServiceFurnace builds the tool's furnace over a COM transport and three Qt timers.
 * It passes itself in as the serial, HID and link-closing access, then attaches a LinkDriver that
 * carries the furnace's link to that port. Callers open the port with open(), then pump events
 * through runUntil until their condition holds or the limit passes. A stop signal only raises the
 * flag that interrupted() reports.
 */
#include "app/ToolFurnacePort.h"

#include "platform/ComTransport.h"
#include "platform/LinkDriver.h"
#include "platform/QtTimer.h"
#include "platform/StopSignals.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <array>
#include <atomic>
#include <memory>

namespace krn {

namespace {

// The application object the port and the timers need, made unless one exists.
class ApplicationObject {
public:
    // Qt allows one application object per process, so an existing one is reused and this object
    // then owns none.
    ApplicationObject() {
        if (QCoreApplication::instance() == nullptr)
            m_app = std::make_unique<QCoreApplication>(m_argc, m_argv.data());
    }

private:
    // Declared before m_app: Qt keeps a reference to argc and the argv pointers, so they are built
    // first and destroyed after the application.
    int m_argc = 1;
    std::array<char, 9> m_name{"krn-tool"};
    std::array<char*, 2> m_argv{m_name.data(), nullptr};
    std::unique_ptr<QCoreApplication> m_app;
};

// The furnace on one named port: the search and the port dialog know only that port.
class SerialServiceFurnace final : public tool::ServiceFurnace,
                                   private SerialPortAccess,
                                   private HidDeviceAccess,
                                   private LinkCloser {
public:
    SerialServiceFurnace(std::string port, const tool::ToolFurnaceSetup& setup)
        : m_port(std::move(port))
        , m_tool(m_clock,
                 {.sink = m_com,
                  .serial = *this,
                  .hid = *this,
                  .closer = *this,
                  .pollTimer = m_pollTimer,
                  .searchTimer = m_searchTimer,
                  .hotplugTimer = m_hotplugTimer},
                 setup) {
        // The driver is built after m_tool because it takes the furnace's link, so it can only be
        // registered as notifier here in the body.
        m_tool.furnace().setRequestNotifier(&m_driver);
        m_driver.setRunKindSource([this] { return runKind(m_tool.furnace().run()); });
    }
    // The timers stop first, so no callback reaches the furnace while the link closes. The
    // notifier is cleared because m_driver, declared after m_tool, is destroyed before it.
    ~SerialServiceFurnace() override {
        m_pollTimer.stop();
        m_searchTimer.stop();
        m_hotplugTimer.stop();
        m_driver.closeLink(LinkDriver::CloseLog::Quiet);
        m_tool.furnace().setRequestNotifier(nullptr);
    }
    SerialServiceFurnace(const SerialServiceFurnace&) = delete;
    SerialServiceFurnace& operator=(const SerialServiceFurnace&) = delete;

    tool::ToolFurnace& tool() override { return m_tool; }
    bool open() override { return m_tool.furnace().opener().openComPort(m_port); }
    // Returns true once done() holds and false when the limit passes first. With a 2000 ms limit
    // started at 10 000 ms on the steady clock, it gives up at the first check at or after 12 000
    // ms. done() is tested before the clock, so a condition already met returns true even with a
    // zero limit.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) override {
        const auto end = m_clock.steadyNow() + limit;
        while (!done()) {
            if (m_clock.steadyNow() >= end)
                return false;
            // The poll timer fires every 800 ms at the latest: the wait always ends.
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    }
    bool interrupted() const override { return m_interrupted; }

private:
    // SerialPortAccess
    std::vector<std::string> ports() override { return {m_port}; }
    bool openPort(const std::string& name) override {
        return m_driver.openPort(QString::fromStdString(name));
    }
    // HidDeviceAccess: the service command speaks over its port only.
    std::vector<HidCandidate> candidates() override { return {}; }
    bool openDevice(const std::string&) override { return false; }
    // LinkCloser
    void closeLink(Line line) override {
        // Maps the furnace's Logged line onto the driver's logged close; any other line closes
        // quietly.
        m_driver.closeLink(line == Line::Logged ? LinkDriver::CloseLog::Logged
                                                : LinkDriver::CloseLog::Quiet);
    }

    // Declared first so the application object exists before the timers and the driver are built.
    ApplicationObject m_application;
    std::string m_port;
    SystemClock m_clock;
    ComTransport m_com;
    QtTimer m_pollTimer{QtTimer::Kind::Repeating, [this] {
                            m_tool.furnace().Timer1Timer();
                        }};
    QtTimer m_searchTimer{QtTimer::Kind::SingleShot, [this] {
                              m_tool.furnace().searchTimeout();
                          }};
    QtTimer m_hotplugTimer{QtTimer::Kind::SingleShot, [this] {
                               m_tool.furnace().hotplugTimeout();
                           }};
    tool::ToolFurnace m_tool;
    // Takes m_tool's link, log and catalogue, so it must stay declared after m_tool.
    LinkDriver m_driver{m_tool.furnace().link(), m_com, m_tool.log(), m_tool.catalogue(), m_clock};
    std::atomic<bool> m_interrupted = false;
    StopSignals m_stopSignals{[this] {
        m_interrupted = true;
    }};
};

} // namespace

// Each call of the returned maker builds a separate furnace, with its own timers and driver, on
// the port it is given.
tool::ServiceFurnaceMaker serialServiceFurnace() {
    return [](const std::string& port, const tool::ToolFurnaceSetup& setup) {
        return std::make_unique<SerialServiceFurnace>(port, setup);
    };
}

} // namespace krn
