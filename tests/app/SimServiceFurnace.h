#pragma once

#include "app/tool/ToolFurnace.h"
#include "core/VirtualClock.h"
#include "core/VirtualTime.h"
#include "core/VirtualTimer.h"
#include "link/wire/LinkPump.h"
#include "support/fakes/FakeFurnacePorts.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace krn::test {

// The service command's furnace in virtual time: the tool's own Furnace pumped over the port
// "COM1" to `controller` (the simulator of this process or a scripted fake), the timers on a
// virtual clock that also ages the controller. Every command frame written is kept in
// `ports.commands`; `interruptAfter` plays the operator's Ctrl+C once that much virtual time
// has passed since the port was opened.
class SimServiceFurnace final : public tool::ServiceFurnace, private VirtualWorld {
public:
    SimServiceFurnace(FurnaceEnd& controller, FakeFurnacePorts& ports, std::string port,
                      const tool::ToolFurnaceSetup& setup,
                      std::optional<std::chrono::milliseconds> interruptAfter)
        : m_controller(controller)
        , m_ports(ports)
        , m_name(std::move(port))
        , m_interruptAfter(interruptAfter)
        , m_tool(m_clock,
                 {.sink = ports,
                  .serial = ports,
                  .hid = ports,
                  .closer = ports,
                  .pollTimer = m_pollTimer,
                  .searchTimer = m_searchTimer,
                  .hotplugTimer = m_hotplugTimer},
                 setup) {
        m_ports.serialPorts = {{"COM1", &controller}};
        m_ports.pump = &m_pump;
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
    ~SimServiceFurnace() override {
        m_tool.furnace().setRequestNotifier(nullptr);
        m_ports.pump = nullptr;
    }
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
    // VirtualWorld: the controller ages with the clock; its bytes wait for delivery.
    void elapse(std::chrono::milliseconds step) override { m_ports.elapse({&m_controller}, step); }
    bool deliver() override { return m_ports.deliver(); }

    FurnaceEnd& m_controller;
    FakeFurnacePorts& m_ports;
    std::string m_name;
    std::optional<std::chrono::milliseconds> m_interruptAfter;
    std::chrono::steady_clock::time_point m_openedAt{};
    VirtualClock m_clock{{2026, 3, 1, 10, 0, 0, 0}};
    VirtualTimer m_pollTimer{m_clock, true};
    VirtualTimer m_searchTimer{m_clock, false};
    VirtualTimer m_hotplugTimer{m_clock, false};
    VirtualTimer m_holdTimer{m_clock, false};
    tool::ToolFurnace m_tool;
    LinkPump m_pump{m_tool.furnace().link(), m_ports, m_holdTimer, m_tool.log(),
                    m_tool.catalogue(),      m_clock};
    VirtualTime m_time{m_clock, *this};
};

} // namespace krn::test
