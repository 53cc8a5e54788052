/*
 * Drives the furnace link end to end against a simulated controller held by a test rig. SetUp
 * starts the rig, requires the link to be open and runs two ticks, so each test begins with the
 * furnace identified and being polled. Each test then advances the rig by ticks or by simulated
 * time and injects a fault through the simulator or the port fake: unplugging, pulling the port,
 * dropping or corrupting a reply, or raising an error. It then checks the commands written, the
 * phases entered, the operator log and the dialogs shown. Phase lists are those recorded since
 * followPhases.
 */
#include "link/wire/StatusText.h"
#include "support/FurnaceSimRig.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace krn {
namespace {

using namespace std::chrono_literals;
using test::Bytes;

// The real furnace against the simulated one behind COM1, found at start-up and polled.
class SupervisionSimulatorTest : public ::testing::Test {
protected:
    // The ASSERT stops the test if the start-up search left no port open; the two ticks after it
    // get the first poll rounds answered, which the identification test relies on.
    void SetUp() override {
        rig.startUp();
        ASSERT_TRUE(link().isOpen());
        rig.ticks(2);
    }

    const FurnaceLink& link() const { return rig.furnace.link(); }
    // The phases entered from now on.
    void followPhases() { rig.phases.entered.clear(); }
    const std::vector<LinkPhase>& phases() const { return rig.phases.entered; }
    sim::ControllerMode simMode() const { return rig.simulator.snapshot().mode; }
    // Compares the text after the fixed-width time of day exactly, so the expected strings begin
    // with the space that follows the time.
    int logCount(const std::string& text) const {
        int count = 0;
        for (const std::string& line : rig.log.lines())
            count += line.substr(kTimeOfDayLength) == text ? 1 : 0;
        return count;
    }

    static constexpr std::size_t kTimeOfDayLength = 8; // "hh:mm:ss"

    test::FurnaceSimRig rig;
};

// Each of these values comes from replies the simulator gave during SetUp; "PacketERR=0" means no
// unanswered command was counted.
TEST_F(SupervisionSimulatorTest, theSimulatedFurnaceIsIdentifiedAndPolled) {
    EXPECT_EQ(currentStatusText(link(), Language::English), "KRN 2.0 STUDIO v: 2.15");
    EXPECT_EQ(link().status().serialNumber, 230417u);
    EXPECT_TRUE(link().status().modeReceived);
    EXPECT_EQ(rig.furnace.poll().packetErrorText(), "PacketERR=0");
}

// Clearing the record first leaves one poll round, which by the payload table is clock 15,
// identify 1, zone time 56, economy 72, support temperature 4, mode 99, then status 3.
TEST_F(SupervisionSimulatorTest, aPollRoundSendsTheStatusReadsInTheirOrder) {
    rig.ports.commands.clear();
    rig.ticks(1);
    EXPECT_EQ(rig.ports.commandCodes(), (Bytes{15, 1, 56, 72, 4, 99, 3}));
}

// The form is opened one tick ahead and the record is cleared after that tick; the round checked
// then carries adc 55 and ambient 57 between the clock read and identify.
TEST_F(SupervisionSimulatorTest, theOfficeWindowsReadsAreRaisedWithTheTicksStatusReads) {
    rig.furnace.handOver().setOfficeFormOpen(true);
    rig.ticks(1);
    rig.ports.commands.clear();
    rig.ticks(1);
    // raised before the tick's first command, they go out in the requests' order of precedence
    EXPECT_EQ(rig.ports.commandCodes(), (Bytes{15, 55, 57, 1, 56, 72, 4, 99, 3}));
}

// With the port dialog set to cancel, the search after the loss ends Closed with no port chosen,
// and both log lines appear once. After the replug, 17 ticks plus the probe wait cover two
// searches. The dialog count still being 1 at the end shows the later searches did not ask for a
// port again.
TEST_F(SupervisionSimulatorTest, anUnpluggedFurnaceIsGivenUpAndFoundAgainWhenPluggedBack) {
    rig.portDialog.choice = {PortDialogResult::Cancel, {}};
    followPhases();
    rig.simulator.unplug();
    rig.ticks(2);
    EXPECT_EQ(rig.furnace.linkPhase(), LinkPhase::Lost);
    rig.ticks(14);
    rig.runFor(FurnaceSearch::kProbeWait);
    EXPECT_FALSE(link().isOpen());
    EXPECT_EQ(rig.furnace.linkPhase(), LinkPhase::Closed);
    EXPECT_EQ(logCount(" Потеряна связь с КРН"), 1);
    EXPECT_EQ(rig.portDialog.execs, 1);
    EXPECT_EQ(logCount(" Порт не выбран."), 1);

    rig.simulator.replug();
    rig.ticks(17);
    rig.runFor(FurnaceSearch::kProbeWait);
    EXPECT_TRUE(link().isOpen());
    // lost, closed for the search, a probe of COM1 left unanswered; then the next search
    // finds the furnace
    EXPECT_EQ(phases(),
              (std::vector<LinkPhase>{LinkPhase::Polling, LinkPhase::Lost, LinkPhase::Closed,
                                      LinkPhase::Searching, LinkPhase::Opening, LinkPhase::Polling,
                                      LinkPhase::Closed, LinkPhase::Searching, LinkPhase::Opening,
                                      LinkPhase::Polling}));
    rig.ticks(2);
    EXPECT_EQ(rig.furnace.poll().packetErrorText(), "PacketERR=0");
    EXPECT_EQ(rig.furnace.linkPhase(), LinkPhase::Polling);
    EXPECT_EQ(rig.portDialog.execs, 1);
}

// The second dialog is the one checked. Two more ticks must leave the simulator out of Night mode
// with the chamber either opening or opened; either state passes.
TEST_F(SupervisionSimulatorTest, nightModeAskedOfTheFurnaceEndsWithTheChamberOpening) {
    rig.furnace.raise(Request::NightMode);
    rig.ticks(3);
    ASSERT_EQ(rig.dialogs.shown.size(), 2u);
    EXPECT_EQ(rig.dialogs.shown[1].text, "Снимите работу!");
    rig.ticks(2);
    EXPECT_NE(simMode(), sim::ControllerMode::Night);
    const sim::ChamberState chamber = rig.simulator.snapshot().chamber;
    EXPECT_TRUE(chamber == sim::ChamberState::Opening || chamber == sim::ChamberState::Opened);
}

// pull acts at once, with no ticks: the phases Broken and Closed are entered inside the call, the
// closing is logged once and the status text falls back to "No furnace". After plugBack, the same
// 17 ticks and probe wait used after a replug bring polling back.
TEST_F(SupervisionSimulatorTest, aPulledPortBreaksTheLinkWhichIsClosedWithItsLine) {
    followPhases();
    rig.ports.pull();
    EXPECT_EQ(phases(),
              (std::vector<LinkPhase>{LinkPhase::Polling, LinkPhase::Broken, LinkPhase::Closed}));
    EXPECT_EQ(logCount(" COM1 закрыт."), 1);
    EXPECT_EQ(currentStatusText(link(), Language::English), "No furnace");

    rig.ports.plugBack();
    rig.ticks(17);
    rig.runFor(FurnaceSearch::kProbeWait);
    EXPECT_EQ(rig.furnace.linkPhase(), LinkPhase::Polling);
}

// Runs a loss, a replug and a pulled port in one sequence so that every phase is entered. Trace
// line i must name phases i and i+1, which is why there is one fewer trace line than entered
// phases. Only the part before the opening parenthesis is compared, because the reason in brackets
// differs from line to line.
TEST_F(SupervisionSimulatorTest, everyPhaseChangeIsOneTraceLineNamingBothPhases) {
    rig.portDialog.choice = {PortDialogResult::Cancel, {}};
    rig.simulator.unplug();
    rig.ticks(16);
    rig.runFor(FurnaceSearch::kProbeWait);
    rig.simulator.replug();
    rig.ticks(17);
    rig.runFor(FurnaceSearch::kProbeWait);
    rig.ports.pull();
    rig.ports.plugBack();
    rig.ticks(17);
    rig.runFor(FurnaceSearch::kProbeWait);

    const std::vector<LinkPhase>& entered = phases();
    ASSERT_EQ(rig.trace.lines.size() + 1, entered.size());
    for (std::size_t i = 0; i < rig.trace.lines.size(); ++i) {
        const std::string expected = "link: " + std::string(linkPhaseName(entered[i])) + " -> " +
                                     std::string(linkPhaseName(entered[i + 1])) + " (";
        EXPECT_EQ(rig.trace.lines[i].substr(0, expected.size()), expected) << "line " << i;
    }
    EXPECT_EQ(rig.trace.lines.front(), "link: closed -> searching (a search began)");
    for (LinkPhase phase : {LinkPhase::Closed, LinkPhase::Searching, LinkPhase::Opening,
                            LinkPhase::Polling, LinkPhase::Lost, LinkPhase::Broken})
        EXPECT_NE(std::find(entered.begin(), entered.end(), phase), entered.end())
            << linkPhaseName(phase);
    // nothing of the trace reaches the operator's log
    for (const std::string& line : rig.log.lines())
        EXPECT_EQ(line.find("link: "), std::string::npos) << line;
}

// whileOpen runs three ticks inside each shown dialog, so polling goes on while the box is open.
// The error must still be shown once, and after three more ticks both the simulator and the link
// report Support mode.
TEST_F(SupervisionSimulatorTest, anErrorOfTheFurnaceIsShownOnceAndTheStopEndsIt) {
    rig.simulator.raiseError(14);
    rig.dialogs.whileOpen = [this](const DialogMessage&) {
        rig.ticks(3);
    };
    rig.ticks(3);
    ASSERT_EQ(rig.dialogs.shown.size(), 1u);
    EXPECT_EQ(rig.dialogs.shown[0].text, "#14\nОбрыв термопары");
    rig.ticks(3);
    EXPECT_EQ(simMode(), sim::ControllerMode::Support);
    EXPECT_EQ(rig.dialogs.shown.size(), 1u);
    EXPECT_EQ(link().status().mode, FurnaceMode::Support);
}

// Same as the error case: ticks run inside each open box, yet only two boxes appear over six
// ticks, and the simulator leaves Night mode.
TEST_F(SupervisionSimulatorTest, nightModeIsShownOnceWhenItsBoxesStayOpenAcrossTicks) {
    rig.dialogs.whileOpen = [this](const DialogMessage&) {
        rig.ticks(3);
    };
    rig.furnace.raise(Request::NightMode);
    rig.ticks(6);
    ASSERT_EQ(rig.dialogs.shown.size(), 2u);
    EXPECT_EQ(rig.dialogs.shown[1].text, "Снимите работу!");
    EXPECT_NE(simMode(), sim::ControllerMode::Night);
}

// The mode read 99 loses its reply once. Over four ticks exactly one count names 99, the phase
// goes to Lost and back to Polling, and the last count is 0 again. A further round then sends the
// full normal list, and the simulator's queue of dropped replies is empty.
TEST_F(SupervisionSimulatorTest, aReplyLostOnceIsCountedAndPollingGoesOn) {
    rig.simulator.namedFaults().dropReplyTo(99, sim::Times::Once);
    followPhases();
    std::vector<std::string> counts;
    for (int tick = 0; tick < 4; ++tick) {
        rig.ticks(1);
        counts.push_back(rig.furnace.poll().packetErrorText());
    }
    // the tick after the lost reply counts it and names its command; the next one is answered
    EXPECT_EQ(std::count(counts.begin(), counts.end(), "PacketERR=1,99"), 1);
    EXPECT_EQ(counts.back(), "PacketERR=0");
    EXPECT_EQ(phases(),
              (std::vector<LinkPhase>{LinkPhase::Polling, LinkPhase::Lost, LinkPhase::Polling}));
    rig.ports.commands.clear();
    rig.ticks(1);
    EXPECT_EQ(rig.ports.commandCodes(), (Bytes{15, 1, 56, 72, 4, 99, 3}));
    EXPECT_TRUE(rig.simulator.namedFaults().droppedReplies().empty());
}

// One reply is spoiled. The receiver's bad-checksum counter grows by exactly one, the link stays
// open on every tick, and the phase stays Polling; the miss is counted against 15, the clock read.
TEST_F(SupervisionSimulatorTest, aReplyWithAWrongChecksumIsDroppedAndCountedAndTheLinkStaysUp) {
    const std::uint32_t badBefore = link().receiverCounters().badChecksum;
    rig.simulator.namedFaults().corruptNextReply();
    std::vector<std::string> counts;
    for (int tick = 0; tick < 3; ++tick) {
        rig.ticks(1);
        counts.push_back(rig.furnace.poll().packetErrorText());
        EXPECT_TRUE(link().isOpen()) << "tick " << tick;
    }
    EXPECT_EQ(link().receiverCounters().badChecksum, badBefore + 1);
    // the next tick's first command went unanswered for the console
    EXPECT_EQ(std::count(counts.begin(), counts.end(), "PacketERR=1,15"), 1);
    EXPECT_EQ(counts.back(), "PacketERR=0");
    EXPECT_EQ(rig.furnace.linkPhase(), LinkPhase::Polling);
}

} // namespace
} // namespace krn
