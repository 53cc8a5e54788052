#pragma once

#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "link/wire/FrameReceiver.h"
#include "link/wire/LinkPump.h"
#include "link/wire/Transport.h"
#include "programs/ProgramLibrary.h"
#include "run/Furnace.h"
#include "sim/FurnaceSimulator.h"
#include "support/TempFolder.h"
#include "support/WireBytes.h"
#include "support/fakes/FakeClock.h"
#include "support/fakes/FakeDialogs.h"
#include "support/fakes/FakeLinkPhaseObserver.h"
#include "support/fakes/FakeModeWindows.h"
#include "support/fakes/FakePortDialog.h"
#include "support/fakes/FakePowerGuard.h"
#include "support/fakes/FakeReport.h"
#include "support/fakes/FakeSound.h"
#include "support/fakes/FakeTimer.h"
#include "support/fakes/FakeTrace.h"

#include <chrono>
#include <string>
#include <vector>

namespace krn::test {

using std::chrono::milliseconds;

// The in-process simulator behind one serial port. Commands reach it as they are written; what
// it sends back is delivered by deliver(), never from inside a write, as a port's reads come.
class SimulatorPort final : public Transport {
public:
    SimulatorPort(sim::FurnaceSimulator& simulator, std::string name)
        : m_simulator(simulator)
        , m_name(std::move(name)) {}

    void open(const std::string& target) override {
        if (target != m_name || !present) {
            if (m_listener)
                m_listener->failed("no such port");
            return;
        }
        m_open = true;
        if (m_listener)
            m_listener->opened();
    }
    void close() override {
        if (!m_open)
            return;
        m_open = false;
        if (m_listener)
            m_listener->closed();
    }
    bool isOpen() const override { return m_open; }
    LinkKind kind() const override { return LinkKind::Com; }
    void setListener(TransportListener* listener) override { m_listener = listener; }

    void write(std::span<const std::uint8_t> bytes) override {
        for (std::uint8_t byte : bytes)
            if (m_decoder.feed(byte)) {
                m_decoder.takeFrame();
                commands.push_back(m_decoder.frame().command);
            }
        m_simulator.receive(bytes);
    }

    // Hands what the controller has sent to the listener; false when it sent nothing. Bytes sent
    // to a closed port are lost.
    bool deliver() {
        m_simulator.advance(sim::SimDuration{0});
        const Bytes bytes = m_simulator.takeOutput();
        if (bytes.empty() || !m_open || !m_listener)
            return false;
        m_listener->bytesReceived(bytes);
        return true;
    }

    // The port's device is pulled out: an open link fails and closes, and the port cannot be
    // opened until it is back.
    void pull() {
        present = false;
        if (!m_open)
            return;
        m_open = false;
        if (!m_listener)
            return;
        m_listener->failed("device removed");
        m_listener->closed();
    }

    bool present = true;
    Bytes commands; // the command of every frame written, in order

private:
    sim::FurnaceSimulator& m_simulator;
    std::string m_name;
    TransportListener* m_listener = nullptr;
    bool m_open = false;
    FrameReceiver m_decoder;
};

// The ports the furnace's search and dialogs open, opened through the link's pump as the
// platform opens them through its driver.
class PumpPortAccess final : public SerialPortAccess, public HidDeviceAccess, public LinkCloser {
public:
    std::vector<std::string> ports() override { return portNames; }
    bool openPort(const std::string& name) override { return pump->open(LinkKind::Com, name); }
    std::vector<HidCandidate> candidates() override { return {}; }
    bool openDevice(const std::string& path) override { return pump->open(LinkKind::Hid, path); }
    void closeLink(Line line) override {
        pump->close(line == Line::Logged ? LinkPump::CloseLog::Logged : LinkPump::CloseLog::Quiet);
    }

    std::vector<std::string> portNames;
    LinkPump* pump = nullptr;
};

inline sim::SimulatorConfig unpacedSimulator() {
    sim::SimulatorConfig config;
    config.timing.paced = false;
    return config;
}

// The real Furnace with the simulated controller behind "COM1", its link driven by a LinkPump
// in virtual time: the timers fire as the clock reaches them, the controller's physics run with
// the same clock, and its replies are delivered as soon as it sends them. The link's phases go
// to `trace` and `phases`.
class FurnaceSimRig {
public:
    explicit FurnaceSimRig(const sim::SimulatorConfig& config = unpacedSimulator())
        : simulator(config) {
        access.portNames = {"COM1"};
        access.pump = &pump;
        furnace.setRequestNotifier(&pump);
        furnace.setTrace(&trace);
        furnace.setLinkPhaseObserver(&phases);
        pump.setRunKindSource([this] { return runKind(furnace.run()); });
        pollTimer.onTimeout = [this] {
            furnace.Timer1Timer();
        };
        searchTimer.onTimeout = [this] {
            furnace.searchTimeout();
        };
        hotplugTimer.onTimeout = [this] {
            furnace.hotplugTimeout();
        };
        holdTimer.onTimeout = [this] {
            pump.holdEnded();
        };
    }
    ~FurnaceSimRig() { furnace.setRequestNotifier(nullptr); }
    FurnaceSimRig(const FurnaceSimRig&) = delete;
    FurnaceSimRig& operator=(const FurnaceSimRig&) = delete;

    // The console's start-up search finds the simulator behind COM1.
    void startUp() {
        furnace.startUp(0);
        runFor(FurnaceSearch::probeWait + milliseconds(10));
    }

    // Lets virtual time pass, firing the timers as they come due.
    void runFor(milliseconds span) {
        const auto end = clock.steadyNow() + span;
        settle();
        while (VirtualTimer* next = nextDue(end)) {
            advanceTo(next->due());
            next->fire();
            settle();
        }
        advanceTo(end);
        settle();
    }
    void ticks(int count) { runFor(PollCycle::interval * count); }

    FakeClock clock;
    TempFolder logsFolder;
    MessageCatalogue catalogue;
    MessageLog log{clock, logsFolder.path()};
    FakeDialogs dialogs;
    FakeSound sound;
    FakePortDialog portDialog;
    FakePowerGuard power;
    FakeModeWindows windows;
    FakeReport report;
    ProgramLibrary library;
    ProgParam currentLayer;
    VirtualTimer pollTimer{clock, true};
    VirtualTimer searchTimer{clock, false};
    VirtualTimer hotplugTimer{clock, false};
    VirtualTimer holdTimer{clock, false};
    sim::FurnaceSimulator simulator;
    SimulatorPort port{simulator, "COM1"};
    PumpPortAccess access;
    FakeTrace trace;
    FakeLinkPhaseObserver phases;
    Furnace furnace{{.clock = clock,
                     .catalogue = catalogue,
                     .log = log,
                     .dialogs = dialogs,
                     .sound = sound,
                     .portDialog = portDialog,
                     .power = power,
                     .windows = windows,
                     .report = report,
                     .library = library,
                     .currentLayer = [this]() -> const ProgParam& { return currentLayer; },
                     .nightSound = "tada.wav"},
                    {.sink = port,
                     .serial = access,
                     .hid = access,
                     .closer = access,
                     .pollTimer = pollTimer,
                     .searchTimer = searchTimer,
                     .hotplugTimer = hotplugTimer}};
    LinkPump pump{furnace.link(), port, holdTimer, log, catalogue, clock};

private:
    void settle() {
        while (port.deliver()) {
        }
    }
    VirtualTimer* nextDue(std::chrono::steady_clock::time_point end) {
        VirtualTimer* next = nullptr;
        for (VirtualTimer* timer : {&pollTimer, &searchTimer, &hotplugTimer, &holdTimer})
            if (timer->isActive() && timer->due() <= end && (!next || timer->due() < next->due()))
                next = timer;
        return next;
    }
    void advanceTo(std::chrono::steady_clock::time_point moment) {
        if (moment <= clock.steadyNow())
            return;
        const auto step = std::chrono::duration_cast<milliseconds>(moment - clock.steadyNow());
        clock.advance(step);
        simulator.advance(step);
    }
};

} // namespace krn::test
