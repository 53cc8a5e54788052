/*
 * Drives LinkPump, which opens a transport, feeds its bytes to a FurnaceLink and sends the link's
 * next request as soon as a reply is handled. It runs over a fake transport in virtual time.
 * PumpRig wires the real link, log and catalogue to fakes, and openAndAnswer brings a rig to the
 * point where parameters and identity have been read. Tests cover opening per transport kind,
 * refusal, request pacing, the pause after a stop, bytes arriving while a dialog is shown, and
 * closing by failure or on request.
 */
#include "link/wire/LinkPump.h"

#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "link/wire/FurnaceLink.h"
#include "link/wire/FurnaceTables.h"
#include "support/TempFolder.h"
#include "support/WireBytes.h"
#include "support/fakes/FakeClock.h"
#include "support/fakes/FakeDialogs.h"
#include "support/fakes/FakeLinkPhaseObserver.h"
#include "support/fakes/FakeTimer.h"
#include "support/fakes/FakeTrace.h"
#include "support/fakes/FakeTransport.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

using namespace std::chrono_literals;
using test::Bytes;

// Model 23, serial number 230417.
Bytes identityReply(std::uint8_t model = 23) {
    // Firmware 2 and 15, built on day 14 of month 3, year 24, followed by the four serial bytes in
    // little-endian order.
    return test::replyBytes(1, {model, 2, 15, 14, 3, 24, 0x11, 0x84, 0x03, 0x00});
}
Bytes parametersReply() {
    // 38 bytes is the parameter-block length the decoder accepts.
    return test::replyBytes(51, Bytes(38, 0x11));
}
Bytes statusReply() {
    // Decodes as 0x032C = 812 °C, vacuum 64, state bits 3 (chamber closed) and zone byte 0.
    return test::replyBytes(3, {0x2C, 0x03, 64, 3, 0});
}

// What the pump told its listener.
class PumpNews final : public LinkPumpListener {
public:
    void linkStatusChanged() override { ++statusChanges; }
    void linkCaptionChanged(const std::string& caption) override { captions.push_back(caption); }
    void portOpened() override { ++openings; }
    void portClosed() override { ++closings; }

    int statusChanges = 0;
    int openings = 0;
    int closings = 0;
    std::vector<std::string> captions;
};

// One link pumped over a fake transport of one kind, in virtual time, with its log at a fixed
// time of day and its phases traced.
struct PumpRig {
    // Members are built in declaration order, so clock, catalogue, log, dialogs and transport
    // exist before link and pump take them. The listener and trace are attached here, once every
    // member is built.
    explicit PumpRig(LinkKind kind)
        : transport(kind) {
        pump.setListener(&news);
        link.phases().setTrace(&trace);
        // When the test fires this timer, it ends the pump's hold just as a real timeout would.
        holdTimer.onTimeout = [this] {
            pump.holdEnded();
        };
    }

    // Opens "COM3" and answers the two requests of the opening.
    void openAndAnswer() {
        // Opening sends 51. Answering the parameters lets 1 go out, and the identity reply
        // completes the opening.
        ASSERT_TRUE(pump.open(LinkKind::Com, "COM3"));
        transport.deliver(parametersReply());
        transport.deliver(identityReply());
        ASSERT_EQ(transport.commands, (Bytes{51, 1}));
    }
    // The newest line without its time of day.
    std::string lastLine() const { return log.lines().front().substr(kTimeOfDayLength); }

    static constexpr std::size_t kTimeOfDayLength = 8; // "hh:mm:ss"

    test::FakeClock clock{{2024, 5, 6, 12, 34, 56, 0}};
    MessageCatalogue catalogue;
    test::TempFolder logs;
    MessageLog log{clock, logs.path()};
    test::FakeDialogs dialogs;
    test::FakeTransport transport;
    test::VirtualTimer holdTimer{clock, false};
    test::FakeTrace trace;
    FurnaceLink link{transport, clock, catalogue, dialogs};
    LinkPump pump{link, transport, holdTimer, log, catalogue, clock};
    PumpNews news;
};

class LinkPumpTest : public ::testing::TestWithParam<LinkKind> {
protected:
    PumpRig rig{GetParam()};
};

class ComLinkPumpTest : public ::testing::Test {
protected:
    PumpRig rig{LinkKind::Com};
};

struct OpeningCase {
    LinkKind kind;
    const char* target;
    const char* line;
    std::vector<std::string> captions;
};

class LinkPumpOpening : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(LinkPumpOpening, anOpeningIsLoggedUnderThePortsShownNameAndAsksForParametersFirst) {
    const OpeningCase& c = GetParam();
    PumpRig rig{c.kind};
    rig.catalogue.setLanguageIndex(Language::English);

    // Opening sends the parameter read at once and leaves identification pending. Only a COM port
    // reports a caption, and a HID port is logged as USB.
    ASSERT_TRUE(rig.pump.open(c.kind, c.target));

    EXPECT_EQ(rig.log.lines().front(), std::string("12:34:56") + c.line);
    EXPECT_EQ(rig.news.captions, c.captions);
    EXPECT_EQ(rig.pump.caption(), c.captions.empty() ? "" : c.captions.back());
    EXPECT_EQ(rig.news.openings, 1);
    EXPECT_EQ(rig.link.phase(), LinkPhase::Polling);
    EXPECT_EQ(rig.transport.commands, (Bytes{51}));
    EXPECT_TRUE(rig.link.isPending(Request::Identify));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LinkPumpOpening,
    ::testing::Values(
        OpeningCase{LinkKind::Com, "COM3", " COM3 successfully opened.", {"KRN CONSOLE - COM3"}},
        OpeningCase{LinkKind::Hid, "/dev/hidraw2", " USB successfully opened.", {}}),
    [](const auto& param) { return param.param.kind == LinkKind::Hid ? "Hid" : "Com"; });

TEST_P(LinkPumpTest, aRefusedPortLeavesTheLinkClosedAndOnlyAComPortSaysSo) {
    rig.transport.refused.insert("port9");
    const std::size_t lines = rig.log.lines().size();

    // A refused open stores the transport's message as lastError and keeps the link Closed. Later
    // raises send nothing.
    EXPECT_FALSE(rig.pump.open(GetParam(), "port9"));

    EXPECT_EQ(rig.link.phase(), LinkPhase::Closed);
    EXPECT_EQ(rig.pump.lastError(), "refused");
    const bool logged = GetParam() == LinkKind::Com;
    EXPECT_EQ(rig.log.lines().size(), lines + (logged ? 1 : 0));
    if (logged) {
        EXPECT_EQ(rig.lastLine(), " Ошибка: порт port9 открыть не удалось.");
    }
    rig.pump.raise(Request::Status);
    EXPECT_TRUE(rig.transport.commands.empty());
}

TEST_P(LinkPumpTest, aTransportOfAnotherKindNeverOpens) {
    const LinkKind other = GetParam() == LinkKind::Com ? LinkKind::Hid : LinkKind::Com;
    // Asking for the other kind fails before any target is opened.
    EXPECT_FALSE(rig.pump.open(other, "port1"));
    EXPECT_EQ(rig.pump.lastError(), "no transport of this kind");
    EXPECT_TRUE(rig.transport.openedTargets.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, LinkPumpTest, ::testing::Values(LinkKind::Com, LinkKind::Hid),
                         [](const auto& param) {
                             return param.param == LinkKind::Hid ? "Hid" : "Com";
                         });

TEST_F(ComLinkPumpTest, eachReplyHandledSendsTheNextRequestAtOnce) {
    rig.openAndAnswer();
    // Status goes out at once because the link is idle. Mode waits until the status reply has been
    // handled.
    rig.pump.raise(Request::Status);
    rig.pump.raise(Request::Mode);
    EXPECT_EQ(rig.transport.commands, (Bytes{51, 1, 3}));

    // Handling this reply both stores 812 °C and sends the queued 99.
    rig.transport.deliver(statusReply());

    EXPECT_EQ(rig.transport.commands, (Bytes{51, 1, 3, 99}));
    EXPECT_EQ(rig.link.status().temperature, 812);
    EXPECT_EQ(rig.news.statusChanges, 4); // opened, three replies
}

TEST_F(ComLinkPumpTest, aPauseAfterAStopWakesThePumpOnceWhenItHasRunOut) {
    rig.openAndAnswer();
    // A stop answered with 1 starts a 500 ms pause. During the pause, raised requests are held
    // rather than sent.
    rig.pump.raise(Request::Stop);
    rig.transport.deliver(test::replyBytes(2, {1}));
    rig.pump.raise(Request::Status);
    EXPECT_EQ(rig.transport.commands.back(), 2);
    ASSERT_TRUE(rig.holdTimer.isActive());
    EXPECT_EQ(rig.holdTimer.due(), rig.clock.steadyNow() + 500ms);
    EXPECT_EQ(rig.holdTimer.starts, 1); // a second raise waits on the same wake-up

    rig.clock.advance(500ms);
    // Firing the timer once the pause has run out sends the held Status and leaves the timer
    // stopped.
    rig.holdTimer.fire();

    EXPECT_EQ(rig.transport.commands.back(), 3);
    EXPECT_FALSE(rig.holdTimer.isActive());
}

TEST_F(ComLinkPumpTest, bytesArrivingWhileAReplysBoxIsOpenAreFedAfterIt) {
    ASSERT_TRUE(rig.pump.open(LinkKind::Com, "COM3"));
    rig.transport.deliver(parametersReply());
    std::size_t sentWhileOpen = 0;
    // Runs while the unknown-model dialog is open. The Status raised here is not sent yet, and the
    // status bytes delivered here are not decoded until the dialog returns.
    rig.dialogs.whileOpen = [&](const DialogMessage&) {
        rig.pump.raise(Request::Status);
        rig.transport.deliver(statusReply());
        sentWhileOpen = rig.transport.commands.size();
    };

    rig.transport.deliver(identityReply(99)); // an unknown model: one box

    ASSERT_EQ(rig.dialogs.shown.size(), 1u);
    EXPECT_EQ(sentWhileOpen, 2u);
    // After the dialog closes, 3 has gone out and the held bytes have been decoded, giving 812 °C.
    EXPECT_EQ(rig.transport.commands, (Bytes{51, 1, 3}));
    EXPECT_EQ(rig.link.status().temperature, 812);
}

TEST_F(ComLinkPumpTest, aTransportThatFailsIsClosedWithItsLineAndShowsNoFurnace) {
    rig.openAndAnswer();

    // A failing transport passes through Broken to Closed, logs the port as closed and switches
    // the panel to NoFurnace.
    rig.transport.lose();

    EXPECT_EQ(rig.lastLine(), " COM3 закрыт.");
    EXPECT_EQ(rig.link.panel(), FurnacePanel::NoFurnace);
    EXPECT_EQ(rig.news.closings, 1);
    EXPECT_EQ(rig.trace.lines, (std::vector<std::string>{
                                   "link: closed -> opening (a port asked to open)",
                                   "link: opening -> polling (port opened)",
                                   "link: polling -> broken (the transport failed)",
                                   "link: broken -> closed (port closed)",
                               }));
}

TEST_F(ComLinkPumpTest, aQuietCloseWritesNoLineAndKeepsThePanel) {
    rig.openAndAnswer();
    const std::size_t lines = rig.log.lines().size();
    // A quiet close still closes the port and tells the listener, but writes no log line and keeps
    // the Model panel.
    rig.pump.close(LinkPump::CloseLog::Quiet);
    EXPECT_FALSE(rig.pump.isOpen());
    EXPECT_EQ(rig.log.lines().size(), lines);
    EXPECT_EQ(rig.link.panel(), FurnacePanel::Model);
    EXPECT_EQ(rig.news.closings, 1);
}

TEST_F(ComLinkPumpTest, aClosedLinkIgnoresBytesAndSendsNothing) {
    rig.openAndAnswer();
    rig.pump.close();
    const int changes = rig.news.statusChanges;
    // After a close, both incoming bytes and raised requests are dropped, so counters and sent
    // commands stay as they were.
    rig.transport.deliver(statusReply());
    rig.pump.raise(Request::Status);
    EXPECT_EQ(rig.news.statusChanges, changes);
    EXPECT_EQ(rig.transport.commands, (Bytes{51, 1}));
}

} // namespace
} // namespace krn
