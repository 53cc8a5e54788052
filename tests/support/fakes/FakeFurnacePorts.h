#pragma once

#include "link/supervision/HidDeviceAccess.h"
#include "link/supervision/LinkCloser.h"
#include "link/supervision/SerialPortAccess.h"
#include "link/wire/FrameReceiver.h"
#include "link/wire/LinkFrame.h"
#include "link/wire/LinkPump.h"
#include "link/wire/Transport.h"
#include "support/WireBytes.h"
#include "support/fakes/FurnaceEnd.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace krn::test {

// The machine's serial ports and HID devices, each with a furnace controller behind it or
// nothing (nullptr), and the one transport over whichever is open. The furnace's search and
// dialogs open them through the link's pump, as the platform opens them through its driver.
// Commands reach the controller as they are written; what it sends back is delivered by
// deliver(), never from inside a write, as a port's reads come.
class FakeFurnacePorts final : public Transport,
                               public SerialPortAccess,
                               public HidDeviceAccess,
                               public LinkCloser {
public:
    // SerialPortAccess
    std::vector<std::string> ports() override {
        std::vector<std::string> names;
        for (const auto& port : serialPorts)
            names.push_back(port.first);
        return names;
    }
    bool openPort(const std::string& name) override {
        openedPorts.push_back(name);
        return pump->open(LinkKind::Com, name);
    }

    // HidDeviceAccess
    std::vector<HidCandidate> candidates() override {
        std::vector<HidCandidate> list;
        for (const auto& device : hidDevices)
            list.push_back(device.first);
        return list;
    }
    bool openDevice(const std::string& path) override {
        openedDevices.push_back(path);
        return pump->open(LinkKind::Hid, path);
    }

    // LinkCloser
    void closeLink(Line line) override {
        if (!m_open)
            return;
        closes.emplace_back(m_name, line);
        m_closing = true;
        pump->close(line == Line::Logged ? LinkPump::CloseLog::Logged : LinkPump::CloseLog::Quiet);
        m_closing = false;
    }

    // Transport
    void open(const std::string& target) override {
        m_connected = find(target);
        if (!m_connected) {
            if (m_listener)
                m_listener->failed("no such port");
            return;
        }
        m_open = true;
        m_target = target;
        m_name = m_kind == LinkKind::Hid ? "USB" : target;
        m_inbox.clear();
        if (m_listener)
            m_listener->opened();
    }
    void close() override {
        if (!m_open)
            return;
        // The pump closes an open link itself before it opens another.
        if (!m_closing)
            closes.emplace_back(m_name, m_kind == LinkKind::Com ? Line::Logged : Line::Silent);
        disconnect();
        if (m_listener)
            m_listener->closed();
    }
    bool isOpen() const override { return m_open; }
    LinkKind kind() const override { return m_kind; }
    void setListener(TransportListener* listener) override { m_listener = listener; }
    void write(std::span<const std::uint8_t> bytes) override {
        for (std::uint8_t byte : bytes) {
            if (!m_decoder.feed(byte))
                continue;
            commands.push_back(m_decoder.frame());
            m_decoder.takeFrame();
            if (m_connected)
                append(m_connected->command(commands.back()));
        }
    }

    // The pump picks the kind of transport before it opens.
    void choose(LinkKind kind) { m_kind = kind; }

    // Hands what the open controller has sent to the pump; false when it sent nothing.
    bool deliver() {
        const Bytes bytes = std::exchange(m_inbox, {});
        if (bytes.empty() || !m_open || !m_listener)
            return false;
        m_listener->bytesReceived(bytes);
        return true;
    }
    // Time passes for the controllers in `living`; what the open one sends waits for deliver().
    void elapse(const std::vector<FurnaceEnd*>& living, std::chrono::milliseconds step) {
        for (FurnaceEnd* furnace : living) {
            const Bytes sent = furnace->elapse(step);
            if (furnace == m_connected)
                append(sent);
        }
    }

    // The open port's device is pulled out: the link fails and closes, and the port cannot be
    // opened until it is plugged back.
    void pull() {
        if (!m_open)
            return;
        m_pulled.push_back(m_target);
        disconnect();
        if (!m_listener)
            return;
        m_listener->failed("device removed");
        m_listener->closed();
    }
    void plugBack() { m_pulled.clear(); }

    // The command code of every frame written, in order.
    Bytes commandCodes() const {
        Bytes codes;
        for (const LinkFrame& frame : commands)
            codes.push_back(frame.command);
        return codes;
    }

    LinkPump* pump = nullptr;
    std::vector<std::pair<std::string, FurnaceEnd*>> serialPorts;
    std::string failingPort; // listed, but it cannot be opened
    std::vector<std::pair<HidCandidate, FurnaceEnd*>> hidDevices;
    std::vector<std::string> openedPorts;
    std::vector<std::string> openedDevices;
    std::vector<std::pair<std::string, Line>> closes;
    std::vector<LinkFrame> commands; // every frame written, in order

private:
    FurnaceEnd* find(const std::string& target) const {
        if (std::find(m_pulled.begin(), m_pulled.end(), target) != m_pulled.end())
            return nullptr;
        if (m_kind == LinkKind::Hid) {
            const auto found = std::find_if(hidDevices.begin(), hidDevices.end(),
                                            [&](const auto& d) { return d.first.path == target; });
            return found == hidDevices.end() ? nullptr : found->second;
        }
        const auto found = std::find_if(serialPorts.begin(), serialPorts.end(),
                                        [&](const auto& port) { return port.first == target; });
        return found == serialPorts.end() || target == failingPort ? nullptr : found->second;
    }
    void append(const Bytes& bytes) { m_inbox.insert(m_inbox.end(), bytes.begin(), bytes.end()); }
    void disconnect() {
        m_open = false;
        m_connected = nullptr;
        m_inbox.clear();
    }

    TransportListener* m_listener = nullptr;
    LinkKind m_kind = LinkKind::Com;
    bool m_open = false;
    bool m_closing = false;
    std::string m_target;
    std::string m_name; // as the log names it
    FurnaceEnd* m_connected = nullptr;
    std::vector<std::string> m_pulled;
    Bytes m_inbox;
    FrameReceiver m_decoder;
};

} // namespace krn::test
