// The console's furnace session against the simulator process on its pseudo-terminal, in real
// time: finding the furnace without help, losing it and finding it again, and polling through
// lost replies.
#include "QtTestApp.h"
#include "core/Clock.h"
#include "core/texts/LinkTexts.h"
#include "link/wire/StatusText.h"
#include "platform/FurnaceSession.h"
#include "platform/SimulatorProcess.h"
#include "programs/ProgParam.h"
#include "programs/ProgramLibrary.h"
#include "support/TempFolder.h"
#include "support/fakes/FakeDialogs.h"
#include "support/fakes/FakeModeWindows.h"
#include "support/fakes/FakePortDialog.h"
#include "support/fakes/FakePowerGuard.h"
#include "support/fakes/FakeReport.h"
#include "support/fakes/FakeRunConsole.h"
#include "support/fakes/FakeSound.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace krn {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kSimulatedSerial = 654321;

class WatchEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef KRN_FURNACE_SIM
        GTEST_SKIP() << "the simulator is not built on this platform";
#endif
        test::qtApp();
        session.addSearchPort(linkPath);
    }

    // The simulator keeps its port reachable at the same path across restarts.
    bool startSimulator(const QStringList& extra = {}) {
#ifdef KRN_FURNACE_SIM
        QStringList arguments{"--no-control",
                              "--model",
                              "24",
                              "--serial",
                              QString::number(kSimulatedSerial),
                              "--link",
                              QString::fromStdString(linkPath)};
        return sim.start(QStringLiteral(KRN_FURNACE_SIM), arguments + extra);
#else
        static_cast<void>(extra);
        return false;
#endif
    }

    bool linkedToTheSimulator() const {
        const FurnaceStatus& status = session.furnace().status();
        return session.driver().isOpen() && status.identified &&
               status.serialNumber == kSimulatedSerial;
    }
    bool logHas(const std::string& text) const {
        const auto& lines = log.lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }
    std::string firstPanel() const {
        return currentStatusText(session.furnace().link(), catalogue.languageIndex());
    }

    SystemClock clock;
    MessageCatalogue catalogue;
    test::TempFolder folder;
    std::string linkPath = (folder / "krn-furnace").string();
    MessageLog log{clock, folder.path()};
    test::FakeDialogs dialogs;
    test::FakeSound sound;
    test::FakePortDialog portDialog;
    test::FakeModeWindows windows;
    test::FakeReport report;
    test::FakePowerGuard power;
    ProgramLibrary library;
    test::FakeRunConsole console;
    FurnaceSession session{{.clock = clock,
                            .catalogue = catalogue,
                            .log = log,
                            .dialogs = dialogs,
                            .sound = sound,
                            .portDialog = portDialog,
                            .power = power,
                            .windows = windows,
                            .report = report,
                            .library = library,
                            .console = console,
                            .nightSound = folder / "tada.wav"}};
    SimulatorProcess sim;
};

TEST_F(WatchEndToEnd, findsTheSimulatorByItselfAndAgainAfterItWasGone) {
    ASSERT_TRUE(startSimulator()) << sim.errorText(catalogue);
    session.startUp(0);
    ASSERT_TRUE(test::waitFor([&] { return linkedToTheSimulator(); }, 15s));
    EXPECT_EQ(session.driver().portName().toStdString(), linkPath);
    ASSERT_TRUE(test::waitFor([&] { return session.furnace().status().modeReceived; }, 3s));
    EXPECT_GT(power.keeps, 0);

    sim.stop();
    ASSERT_TRUE(test::waitFor([&] { return !session.driver().isOpen(); }, 5s));
    EXPECT_EQ(firstPanel(), "Нет печи");

    // Back at the same path: the console's own search takes it up again.
    ASSERT_TRUE(startSimulator()) << sim.errorText(catalogue);
    session.furnace().link().status().identified = false;
    ASSERT_TRUE(test::waitFor([&] { return linkedToTheSimulator(); }, 25s));
    EXPECT_EQ(portDialog.execs, 0);
    EXPECT_EQ(session.furnace().poll().packetErrorText(), "PacketERR=0");
}

// A fifth of the replies lost: the misses are counted and shown, answered ticks reset the
// count, and the furnace's state keeps coming in undamaged.
TEST_F(WatchEndToEnd, pollsThroughLostRepliesWithoutLosingTheFurnace) {
    ASSERT_TRUE(startSimulator({"--drop", "0.2"})) << sim.errorText(catalogue);
    session.startUp(0);
    ASSERT_TRUE(test::waitFor([&] { return linkedToTheSimulator(); }, 15s));

    QSignalSpy replies(&session, &FurnaceSession::statusChanged);
    const FrameReceiver::Counters& frames = session.furnace().link().receiverCounters();
    const std::uint32_t framesBefore = frames.goodFrames;
    int highest = 0;
    int resets = 0;
    int previous = 0;
    std::vector<std::string> shown;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        const PollCycle& poll = session.furnace().poll();
        const int missed = poll.missedReplies();
        if (previous > 0 && missed == 0)
            ++resets;
        highest = std::max(highest, missed);
        previous = missed;
        if (missed > 0)
            shown.push_back(poll.packetErrorText());
    });
    sampler.start(50);
    test::spin(20s);
    sampler.stop();

    // The count went up on misses and back to 0 on answered ticks, several times.
    EXPECT_GE(highest, 1);
    EXPECT_GE(resets, 2);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().rfind("PacketERR=", 0), 0u);
    EXPECT_NE(shown.front().find(','), std::string::npos); // the lost command follows
    // Each lost reply holds the link until the next tick; still more than one read a tick gets
    // through, and every frame that arrives is whole.
    EXPECT_GT(frames.goodFrames - framesBefore, 25u);
    EXPECT_GT(replies.count(), 25);
    EXPECT_EQ(frames.badChecksum, 0u);
    EXPECT_EQ(frames.cutShort, 0u);
    EXPECT_EQ(frames.oversizeLength, 0u);
    EXPECT_EQ(frames.strayBytes, 0u);
    const FurnaceStatus& status = session.furnace().status();
    EXPECT_EQ(status.serialNumber, kSimulatedSerial);
    EXPECT_EQ(status.modelCode, 24);
    EXPECT_TRUE(linkedToTheSimulator());
    EXPECT_FALSE(logHas(std::string(texts::link::kLostConnection.ru)));
}

} // namespace
} // namespace krn
