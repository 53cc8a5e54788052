#pragma once

#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "link/programming/ProgrammingSession.h"
#include "link/wire/FurnaceLink.h"
#include "programs/ProgramLibrary.h"
#include "sim/FurnaceSimulator.h"
#include "support/WireBytes.h"
#include "support/fakes/FakeClock.h"
#include "support/fakes/FakeDialogs.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace krn::test {

using namespace std::chrono_literals;

// The serial line between the console and the in-process simulator. A test may take a command
// off the line before the controller sees it and answer it itself with one byte, as a
// controller that did not take the chunk or record would.
class SimulatorLine final : public ByteSink {
public:
    using Interceptor = std::function<std::optional<std::uint8_t>(const LinkFrame& command)>;

    explicit SimulatorLine(sim::FurnaceSimulator& simulator)
        : m_simulator(simulator) {}

    void write(std::span<const std::uint8_t> bytes) override {
        for (std::uint8_t byte : bytes) {
            if (!m_decoder.feed(byte))
                continue;
            m_decoder.takeFrame();
            const LinkFrame& command = m_decoder.frame();
            const std::optional<std::uint8_t> answer =
                intercept ? intercept(command) : std::nullopt;
            if (answer)
                pending = replyBytes(command.command, {*answer});
            else
                m_simulator.receive(encodeFrame(command));
        }
    }

    Interceptor intercept;
    Bytes pending; // a reply the test made, delivered like the controller's

private:
    sim::FurnaceSimulator& m_simulator;
    FrameReceiver m_decoder;
};

inline sim::SimulatorConfig simulatorFor(std::uint8_t modelCode) {
    sim::SimulatorConfig config;
    config.timing.paced = false;
    config.identity.modelCode = modelCode;
    return config;
}

// The console's link and programming session against the simulated controller, in virtual
// time. Every pass dispatches, lets the controller run for one step, feeds its bytes back and
// takes the reply; every 800 ms a poll tick checks for an unanswered command as the poll cycle
// does, and asks for the status reads a run is followed with.
class SimulatorScenario {
public:
    static constexpr std::chrono::milliseconds kStep{50};
    static constexpr std::chrono::milliseconds kPollInterval{800};

    explicit SimulatorScenario(std::uint8_t modelCode)
        : simulator(simulatorFor(modelCode)) {
        session.setOnSendEnabledChanged(
            [this](bool enabled) { enabledChanges.push_back(enabled); });
        link.linkOpened(LinkKind::Com);
        link.raise(Request::Identify);
        runFor(1s);
    }

    void pass() {
        link.dispatch();
        simulator.advance(kStep);
        Bytes bytes = simulator.takeOutput();
        bytes.insert(bytes.end(), line.pending.begin(), line.pending.end());
        line.pending.clear();
        link.onBytes(bytes);
        link.checkReply(run);
        clock.advance(kStep);
        m_sincePoll += kStep;
        if (m_sincePoll >= kPollInterval) {
            m_sincePoll = {};
            pollTick();
        }
    }

    void pollTick() {
        if (link.awaitingReply()) {
            if (isTransferCommand(link.pendingCommand()))
                session.PultNotAnswer();
            link.giveUpOnReply();
        }
        if (followRun) {
            link.raise(Request::Status);
            link.raise(Request::Mode);
            link.raise(Request::ZoneTime);
        }
        if (onPollTick)
            onPollTick();
    }

    void runFor(std::chrono::milliseconds duration) {
        for (std::chrono::milliseconds t{0}; t < duration; t += kStep)
            pass();
    }

    // Runs until `done` or `limit`; true when `done` came.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
        for (std::chrono::milliseconds t{0}; t < limit; t += kStep) {
            if (done())
                return true;
            pass();
        }
        return done();
    }

    std::string lastLogText() const {
        return messages.lines().empty() ? std::string{} : messages.lines().front().substr(8);
    }

    FakeClock clock;
    MessageCatalogue catalogue;
    FakeDialogs dialogs;
    sim::FurnaceSimulator simulator;
    SimulatorLine line{simulator};
    FurnaceLink link{line, clock, catalogue, dialogs};
    ProgramLibrary library;
    ProgParam current;
    MessageLog messages{clock, std::filesystem::path(::testing::TempDir()) / "krn_transfer_logs"};
    ProgrammingSession session{
        link,      library,  [this]() -> const ProgParam& { return current; },
        catalogue, messages, dialogs};
    RunKind run = RunKind::None;
    bool followRun = false;
    std::function<void()> onPollTick;
    std::vector<bool> enabledChanges;

private:
    std::chrono::milliseconds m_sincePoll{0};
};

} // namespace krn::test
