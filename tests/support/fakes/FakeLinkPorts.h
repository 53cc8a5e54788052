/*
 * Plays the platform's port layer for link tests. The test fills `serialPorts`, `hidDevices` and
 * `failingPort`, and the logic lists and opens them. Each open first closes any link that is open,
 * then connects the byte sink to the chosen furnace and tells the link. Closing disconnects the
 * sink before the link hears of it. The names opened, and each close with its line, are recorded.
 */
#pragma once

#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "core/texts/LinkTexts.h"
#include "link/supervision/HidDeviceAccess.h"
#include "link/supervision/LinkCloser.h"
#include "link/supervision/SerialPortAccess.h"
#include "link/wire/FurnaceLink.h"
#include "support/fakes/FakeByteSink.h"
#include "support/fakes/FurnaceEnd.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace krn::test {

// The platform's side of opening and closing the link, as the link driver does it: serial ports
// and HID devices, each with a furnace behind it or nothing (nullptr), opened with the port's
// log lines and the requests for identity and parameters.
class FakeLinkPorts final : public SerialPortAccess, public HidDeviceAccess, public LinkCloser {
public:
    FakeLinkPorts(FakeByteSink& wire, FurnaceLink& link, MessageLog& log,
                  const MessageCatalogue& catalogue)
        : m_wire(wire)
        , m_link(link)
        , m_log(log)
        , m_catalogue(catalogue) {}

    std::vector<std::string> ports() override {
        std::vector<std::string> names;
        for (const auto& port : serialPorts)
            names.push_back(port.first);
        return names;
    }
    // Only the first entry with this name is used. An entry found with a null furnace still opens,
    // with nothing answering on the wire.
    bool openPort(const std::string& name) override {
        openedPorts.push_back(name);
        const auto found = std::find_if(serialPorts.begin(), serialPorts.end(),
                                        [&](const auto& port) { return port.first == name; });
        return open(name, LinkKind::Com,
                    found == serialPorts.end() || name == failingPort ? nullptr : &*found);
    }

    std::vector<HidCandidate> candidates() override {
        std::vector<HidCandidate> list;
        for (const auto& device : hidDevices)
            list.push_back(device.first);
        return list;
    }
    // HID devices open under the name "USB", and the candidate's path only picks the furnace. The
    // pair built here lasts for the call, and `open` keeps only its furnace pointer.
    bool openDevice(const std::string& path) override {
        openedDevices.push_back(path);
        const auto found = std::find_if(hidDevices.begin(), hidDevices.end(),
                                        [&](const auto& d) { return d.first.path == path; });
        if (found == hidDevices.end())
            return open("USB", LinkKind::Hid, nullptr);
        std::pair<std::string, FurnaceEnd*> device{"USB", found->second};
        return open("USB", LinkKind::Hid, &device);
    }

    void closeLink(Line line) override {
        // Closing a closed link does nothing and records nothing, so `closes` lists only real
        // closes.
        if (!m_link.isOpen())
            return;
        closes.emplace_back(m_name, line);
        m_wire.connected = nullptr;
        m_link.linkClosed();
        if (line == Line::Logged)
            m_log.add(" " + m_name + m_catalogue.str(texts::link::portClosed));
    }

    std::vector<std::pair<std::string, FurnaceEnd*>> serialPorts;
    std::string failingPort; // listed, but it cannot be opened
    std::vector<std::pair<HidCandidate, FurnaceEnd*>> hidDevices;
    std::vector<std::string> openedPorts;
    std::vector<std::string> openedDevices;
    std::vector<std::pair<std::string, Line>> closes;

private:
    bool open(const std::string& name, LinkKind kind,
              const std::pair<std::string, FurnaceEnd*>* target) {
        // The old link is closed and logged even when this open fails, so a failed open leaves no
        // link open.
        closeLink(Line::Logged);
        if (!target) {
            m_log.add(m_catalogue.str(texts::link::portErrorPrefix) + name +
                      m_catalogue.str(texts::link::portCannotOpen));
            return false;
        }
        // `m_name` changes only on success, so a later close records and logs the last port that
        // opened.
        m_name = name;
        m_wire.connected = target->second;
        m_log.add(" " + name + m_catalogue.str(texts::link::portOpened));
        m_link.linkOpened(kind);
        // Raised after `linkOpened`: identity first, then parameters.
        m_link.raise(Request::Identify);
        m_link.raise(Request::ReadParameters);
        return true;
    }

    FakeByteSink& m_wire;
    FurnaceLink& m_link;
    MessageLog& m_log;
    const MessageCatalogue& m_catalogue;
    std::string m_name;
};

} // namespace krn::test
