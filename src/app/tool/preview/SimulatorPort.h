#pragma once

#include "core/VirtualTime.h"
#include "link/supervision/HidDeviceAccess.h"
#include "link/supervision/LinkCloser.h"
#include "link/supervision/SerialPortAccess.h"
#include "link/wire/FrameReceiver.h"
#include "link/wire/LinkFrame.h"
#include "link/wire/LinkPump.h"
#include "link/wire/Transport.h"
#include "sim/FurnaceSimulator.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace krn::preview {

// The furnace simulator of this process behind one serial port, in virtual time. What the link
// writes reaches the simulator at once; what the simulator sends waits for deliver(), as a
// port's reads come. The search opens and closes it through the link's pump, as it opens the
// platform's ports. There is no HID device.
class SimulatorPort final : public Transport,
                            public SerialPortAccess,
                            public HidDeviceAccess,
                            public LinkCloser,
                            public VirtualWorld {
public:
    SimulatorPort(sim::FurnaceSimulator& simulator, std::string name)
        : m_simulator(simulator)
        , m_name(std::move(name)) {}

    void setPump(LinkPump& pump) { m_pump = &pump; }
    // Told of every command frame written, as it is written.
    void setCommandObserver(std::function<void(const LinkFrame&)> observer) {
        m_observer = std::move(observer);
    }

    // SerialPortAccess
    std::vector<std::string> ports() override { return {m_name}; }
    bool openPort(const std::string& name) override { return m_pump->open(LinkKind::Com, name); }

    // HidDeviceAccess
    std::vector<HidCandidate> candidates() override { return {}; }
    bool openDevice(const std::string&) override { return false; }

    // LinkCloser
    void closeLink(Line line) override {
        m_pump->close(line == Line::Logged ? LinkPump::CloseLog::Logged
                                           : LinkPump::CloseLog::Quiet);
    }

    // Transport
    void open(const std::string& target) override;
    void close() override;
    bool isOpen() const override { return m_open; }
    LinkKind kind() const override { return LinkKind::Com; }
    void setListener(TransportListener* listener) override { m_listener = listener; }
    void write(std::span<const std::uint8_t> bytes) override;

    // VirtualWorld
    void elapse(std::chrono::milliseconds step) override;
    bool deliver() override;

private:
    // What the simulator sent reaches the console only while the port is open.
    void takeOutput();

    sim::FurnaceSimulator& m_simulator;
    std::string m_name;
    LinkPump* m_pump = nullptr;
    TransportListener* m_listener = nullptr;
    std::function<void(const LinkFrame&)> m_observer;
    FrameReceiver m_written;
    std::vector<std::uint8_t> m_inbox;
    bool m_open = false;
};

} // namespace krn::preview
