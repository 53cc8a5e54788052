/*
 * The fakes for supervising a furnace link. FakeFurnace answers command frames from its fields.
 * FakeWire decodes what the link writes and sends each command to whichever FurnaceEnd is
 * connected, collecting the replies in an inbox. FakeLinkPorts opens and closes serial ports and
 * HID devices by connecting that wire, logging the port's lines and raising identity and parameter
 * requests on the link. VirtualTimer is fired by a driver that compares `due()` against the fake
 * clock. The remaining fakes count calls or answer from fields.
 */
#pragma once

#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "core/OperatorDialogs.h"
#include "core/PowerGuard.h"
#include "core/SoundPlayer.h"
#include "core/Timer.h"
#include "core/texts/LinkTexts.h"
#include "link/supervision/HidDeviceAccess.h"
#include "link/supervision/LinkCloser.h"
#include "link/supervision/PortDialog.h"
#include "link/supervision/SerialPortAccess.h"
#include "link/supervision/TransferWatch.h"
#include "link/wire/ByteSink.h"
#include "link/wire/FrameReceiver.h"
#include "link/wire/FurnaceLink.h"
#include "link/wire/LinkFrame.h"
#include "run/ModeReactionHooks.h"
#include "support/FakeClock.h"
#include "support/LinkFakes.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace krn::test {

using std::chrono::milliseconds;

// What stands behind a port: a controller that takes command frames and sends bytes back.
class FurnaceEnd {
public:
    // `command` returns bytes sent at once. `elapse` returns bytes sent over time and defaults to
    // none, for ends that only react to commands.
    virtual ~FurnaceEnd() = default;
    // A command arrives; returns what the controller sends back at once.
    virtual Bytes command(const LinkFrame& frame) = 0;
    // Time passes for the controller (plugged or not); returns what it sent meanwhile.
    virtual Bytes elapse(milliseconds) { return {}; }
};

// A furnace controller reduced to what supervising it needs: it answers every command with
// the reply of the right length from the fields below, or stays silent.
struct FakeFurnace final : FurnaceEnd {
    // Silence (`answering` false) becomes an empty reply, not a missing one.
    Bytes command(const LinkFrame& frame) override { return answer(frame).value_or(Bytes{}); }

    bool answering = true;
    std::uint8_t modelCode = 24;
    std::uint32_t serialNumber = 123456;
    std::uint8_t mode = 0;
    // Consumed by the first mode read (command 99), which resets it so later reads report `mode`.
    std::optional<std::uint8_t> modeOnce; // reported by the next mode read only, then `mode`
    std::uint8_t errorNumber = 0;
    std::uint16_t temperature = 25;
    std::uint8_t vacuum = 0;
    std::uint8_t stateBits = 3;
    std::uint8_t zoneByte = 0;
    std::uint16_t zoneTime = 0;
    // Filled even while `answering` is false.
    std::vector<LinkFrame> received; // commands, in order

    std::optional<Bytes> answer(const LinkFrame& command) {
        received.push_back(command);
        if (!answering)
            return std::nullopt;
        // Command 2 clears `mode` before the reply is built, so later mode reads see 0.
        if (command.command == 2) // a stop ends an error, a finish or a program
            mode = 0;
        LinkFrame reply;
        reply.command = command.command;
        // Unknown commands still get a frame, with an empty payload.
        const Bytes payload = payloadFor(command.command);
        reply.length = static_cast<std::uint8_t>(payload.size());
        std::copy(payload.begin(), payload.end(), reply.data.begin());
        return encodeFrame(reply);
    }

    // Only the command codes, in arrival order, duplicates kept.
    Bytes commands() const {
        Bytes codes;
        for (const LinkFrame& frame : received)
            codes.push_back(frame.command);
        return codes;
    }
    bool receivedCommand(std::uint8_t command) const {
        const Bytes codes = commands();
        return std::find(codes.begin(), codes.end(), command) != codes.end();
    }

private:
    Bytes payloadFor(std::uint8_t command) {
        const auto low = [](unsigned v) {
            return static_cast<std::uint8_t>(v & 0xFF);
        };
        switch (command) {
        case 1:
            // The model code, five fixed bytes, then the serial number low byte first. For
            // example, 123456 (0x1E240) gives 0x40, 0xE2, 0x01, 0x00.
            return {modelCode,
                    1,
                    5,
                    12,
                    6,
                    24,
                    low(serialNumber),
                    low(serialNumber >> 8),
                    low(serialNumber >> 16),
                    low(serialNumber >> 24)};
        case 2:
            return {0};
        case 3:
            // Temperature low byte first: the default 25 gives 25, 0.
            return {low(temperature), low(temperature >> 8u), vacuum, stateBits, zoneByte};
        case 4:
            // A fixed 500, sent as 0xF4, 0x01.
            return {low(500), low(500 >> 8)};
        case 15:
            return {0, 30, 12, 1, 15, 6, 24};
        case 51:
            // A full block of 38 zero bytes, matching the size the parameter read expects.
            return Bytes(38, 0);
        case 56:
            return {low(zoneTime), low(zoneTime >> 8u), 0, 0, 0};
        case 72:
            return {96};
        case 99:
            // The one-time mode wins if set, and `exchange` clears it in the same step.
            return {std::exchange(modeOnce, std::nullopt).value_or(mode), errorNumber, 0};
        default:
            return {};
        }
    }
};

// The wire to whichever furnace the open transport reaches; replies come back at once.
class FakeWire final : public ByteSink {
public:
    // Each completed frame is handed to the connected end, and its immediate reply is queued in
    // `inbox`. With nothing connected, the command is decoded and dropped.
    void write(std::span<const std::uint8_t> bytes) override {
        for (std::uint8_t byte : bytes) {
            if (!m_decoder.feed(byte))
                continue;
            const LinkFrame command = m_decoder.frame();
            m_decoder.takeFrame();
            if (connected)
                append(connected->command(command));
        }
    }

    void append(const Bytes& bytes) { inbox.insert(inbox.end(), bytes.begin(), bytes.end()); }

    // Returns everything queued and leaves the inbox empty.
    Bytes takeInbox() { return std::exchange(inbox, {}); }

    FurnaceEnd* connected = nullptr;
    Bytes inbox;

private:
    FrameReceiver m_decoder;
};

// The platform's side of opening and closing the link, as the link driver does it: serial ports
// and HID devices, each with a furnace behind it or nothing (nullptr), opened with the port's
// log lines and the requests for identity and parameters.
class FakeLinkPorts final : public SerialPortAccess, public HidDeviceAccess, public LinkCloser {
public:
    FakeLinkPorts(FakeWire& wire, FurnaceLink& link, MessageLog& log,
                  const MessageCatalogue& catalogue)
        : m_wire(wire)
        , m_link(link)
        , m_log(log)
        , m_catalogue(catalogue) {}

    // Names come back in the order of `serialPorts`.
    std::vector<std::string> ports() override {
        std::vector<std::string> names;
        for (const auto& port : serialPorts)
            names.push_back(port.first);
        return names;
    }
    // The name is recorded even when opening fails. An unlisted name or `failingPort` opens with
    // no target, so it fails and logs the error.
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
    // HID links are always named "USB". The pair is built locally because `open` takes a port
    // entry of a name and an end, not a HID candidate.
    bool openDevice(const std::string& path) override {
        openedDevices.push_back(path);
        const auto found = std::find_if(hidDevices.begin(), hidDevices.end(),
                                        [&](const auto& d) { return d.first.path == path; });
        if (found == hidDevices.end())
            return open("USB", LinkKind::Hid, nullptr);
        std::pair<std::string, FurnaceEnd*> device{"USB", found->second};
        return open("USB", LinkKind::Hid, &device);
    }

    // Does nothing, not even recording, when no link is open. Otherwise it records the close,
    // disconnects the wire and tells the link. It logs the closed line only for `Line::Logged`.
    void closeLink(Line line) override {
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
    // Any open link is closed with a logged line first, so a failed open still leaves the previous
    // port closed.
    bool open(const std::string& name, LinkKind kind,
              const std::pair<std::string, FurnaceEnd*>* target) {
        closeLink(Line::Logged);
        if (!target) {
            m_log.add(m_catalogue.str(texts::link::portErrorPrefix) + name +
                      m_catalogue.str(texts::link::portCannotOpen));
            return false;
        }
        // On success the wire reaches the target's end. The link is opened and asked for identity
        // and then parameters, as a real port opening does.
        m_name = name;
        m_wire.connected = target->second;
        m_log.add(" " + name + m_catalogue.str(texts::link::portOpened));
        m_link.linkOpened(kind);
        m_link.raise(Request::Identify);
        m_link.raise(Request::ReadParameters);
        return true;
    }

    FakeWire& m_wire;
    FurnaceLink& m_link;
    MessageLog& m_log;
    const MessageCatalogue& m_catalogue;
    std::string m_name;
};

// A timer of virtual time; the clock driver below fires it.
class VirtualTimer final : public Timer {
public:
    VirtualTimer(const FakeClock& clock, bool repeating)
        : m_clock(clock)
        , m_repeating(repeating) {}

    // Each start sets the due time from the clock's current steady time and counts in `starts`.
    void start(milliseconds interval) override {
        m_interval = interval;
        m_due = m_clock.steadyNow() + interval;
        m_active = true;
        ++starts;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    std::chrono::steady_clock::time_point due() const { return m_due; }
    // Fires: a repeating timer starts its next period, a single-shot one stops.
    void fire() {
        if (m_repeating)
            m_due += m_interval;
        else
            m_active = false;
        if (onTimeout)
            onTimeout();
    }

    std::function<void()> onTimeout;
    int starts = 0;

private:
    const FakeClock& m_clock;
    bool m_repeating;
    milliseconds m_interval{0};
    std::chrono::steady_clock::time_point m_due{};
    bool m_active = false;
};

// Boxes answered from a script. While a box is "open" the test may let time run on, as the
// console's modal boxes do.
class ModalDialogs final : public OperatorDialogs {
public:
    // The box is recorded before `whileOpen` runs, so the hook sees it in `shown`.
    DialogAnswer show(const DialogMessage& message) override {
        shown.push_back(message);
        if (whileOpen)
            whileOpen(message);
        if (answers.empty())
            return message.buttons == DialogButtons::YesNo ? DialogAnswer::No : DialogAnswer::Ok;
        const DialogAnswer answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }

    std::vector<DialogMessage> shown;
    std::vector<DialogAnswer> answers;
    std::function<void(const DialogMessage&)> whileOpen;
};

class FakePortDialog final : public PortDialog {
public:
    // `showing` is true only while `whileOpen` runs. A `closeWithAbort` call made then, or before
    // `exec`, makes this one call return Abort with an empty choice. The flag is cleared, so the
    // next call returns `choice` again.
    PortChoice exec() override {
        ++execs;
        showing = true;
        if (whileOpen)
            whileOpen();
        showing = false;
        if (closedWithAbort) {
            closedWithAbort = false;
            return {PortDialogResult::Abort, {}};
        }
        return choice;
    }
    bool isShowing() const override { return showing; }
    void closeWithAbort() override {
        ++aborts;
        closedWithAbort = true;
    }
    bool automaticSearch() const override { return autoSearch; }
    void showBusy(bool busy) override { busyShown.push_back(busy); }

    PortChoice choice;
    bool autoSearch = true;
    bool showing = false;
    bool closedWithAbort = false;
    int execs = 0;
    int aborts = 0;
    std::vector<bool> busyShown;
    std::function<void()> whileOpen;
};

class CountingPowerGuard final : public PowerGuard {
public:
    // Only keepAwake is counted. Release is ignored.
    void keepAwake() override { ++keeps; }
    void release() override {}
    int keeps = 0;
};

class FakeSound final : public SoundPlayer {
public:
    void playClick() override {}
    // Records the file and whether it loops, and marks the sound as playing.
    void playFile(const std::filesystem::path& file, bool looped) override {
        played.emplace_back(file, looped);
        playing = true;
    }
    // Counted even when nothing is playing.
    void stop() override {
        ++stops;
        playing = false;
    }
    bool isPlaying() const override { return playing; }

    std::vector<std::pair<std::filesystem::path, bool>> played;
    bool playing = false;
    int stops = 0;
};

class FakeWindows final : public ModeReactionWindows {
public:
    // Each query answers from its field, and each action only counts its calls.
    bool userLoggedIn() const override { return loggedIn; }
    bool currentLayerIsPressing() const override { return pressingLayer; }
    void showConsoleForPanelProgram() override { ++consoleShown; }
    void cancelAutotestWindow() override { ++autotestCancelled; }
    void resetServiceHeatCaption() override { ++heatCaptionReset; }

    bool loggedIn = true;
    bool pressingLayer = false;
    int consoleShown = 0;
    int autotestCancelled = 0;
    int heatCaptionReset = 0;
};

class FakeReport final : public FinishReport {
public:
    // `ask` decides whether the finish asks about the report. `print` only counts its calls.
    bool askAtFinish() const override { return ask; }
    void print() override { ++prints; }
    bool ask = false;
    int prints = 0;
};

class FakeTransfers final : public TransferWatch {
public:
    // Both calls are only counted.
    void PultNotAnswer() override { ++notAnswered; }
    void superviseTransfer() override { ++supervised; }
    int notAnswered = 0;
    int supervised = 0;
};

} // namespace krn::test
