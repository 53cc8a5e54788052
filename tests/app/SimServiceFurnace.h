#pragma once

#include "app/tool/ToolFurnace.h"
#include "app/tool/preview/SimulatorPort.h"
#include "core/VirtualClock.h"
#include "core/VirtualTime.h"
#include "core/VirtualTimer.h"
#include "link/wire/LinkPump.h"
#include "sim/FurnaceSimulator.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace krn::test {

// The service command's furnace on the simulator of this process, in virtual time: the tool's
// own Furnace pumped over a port to the simulator, the timers on a virtual clock that also ages
// the simulator. Every command frame written is kept; `interruptAfter` plays the operator's
// Ctrl+C once that much virtual time has passed since the port was opened.
class SimServiceFurnace final : public tool::ServiceFurnace {
public:
    SimServiceFurnace(sim::FurnaceSimulator& simulator, std::string port,
                      const tool::ToolFurnaceSetup& setup,
                      std::optional<std::chrono::milliseconds> interruptAfter,
                      std::vector<LinkFrame>& written)
        : m_port(simulator, "COM1")
        , m_name(std::move(port))
        , m_interruptAfter(interruptAfter)
        , m_tool(m_clock,
                 {.sink = m_port,
                  .serial = m_port,
                  .hid = m_port,
                  .closer = m_port,
                  .pollTimer = m_pollTimer,
                  .searchTimer = m_searchTimer,
                  .hotplugTimer = m_hotplugTimer},
                 setup) {
        m_port.setPump(m_pump);
        m_port.setCommandObserver([&written](const LinkFrame& frame) { written.push_back(frame); });
        m_tool.furnace().setRequestNotifier(&m_pump);
        m_pollTimer.onTimeout = [this] {
            m_tool.furnace().Timer1Timer();
        };
        m_searchTimer.onTimeout = [this] {
            m_tool.furnace().searchTimeout();
        };
        m_hotplugTimer.onTimeout = [this] {
            m_tool.furnace().hotplugTimeout();
        };
        m_holdTimer.onTimeout = [this] {
            m_pump.holdEnded();
        };
        for (VirtualTimer* timer : {&m_pollTimer, &m_searchTimer, &m_hotplugTimer, &m_holdTimer})
            m_time.add(*timer);
    }
    ~SimServiceFurnace() override { m_tool.furnace().setRequestNotifier(nullptr); }
    SimServiceFurnace(const SimServiceFurnace&) = delete;
    SimServiceFurnace& operator=(const SimServiceFurnace&) = delete;

    tool::ToolFurnace& tool() override { return m_tool; }
    bool open() override {
        m_openedAt = m_clock.steadyNow();
        return m_tool.furnace().opener().openComPort(m_name);
    }
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) override {
        if (done())
            return true;
        return m_time.runUntil(m_clock.steadyNow() + limit, done);
    }
    bool interrupted() const override {
        return m_interruptAfter && m_clock.steadyNow() - m_openedAt >= *m_interruptAfter;
    }

private:
    VirtualClock m_clock{{2026, 3, 1, 10, 0, 0, 0}};
    VirtualTimer m_pollTimer{m_clock, true};
    VirtualTimer m_searchTimer{m_clock, false};
    VirtualTimer m_hotplugTimer{m_clock, false};
    VirtualTimer m_holdTimer{m_clock, false};
    preview::SimulatorPort m_port;
    std::string m_name;
    std::optional<std::chrono::milliseconds> m_interruptAfter;
    std::chrono::steady_clock::time_point m_openedAt{};
    tool::ToolFurnace m_tool;
    LinkPump m_pump{m_tool.furnace().link(), m_port, m_holdTimer, m_tool.log(),
                    m_tool.catalogue(),      m_clock};
    VirtualTime m_time{m_clock, m_port};
};

} // namespace krn::test
