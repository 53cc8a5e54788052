/*
 * Drives the console's link over ComTransport against a pseudo-terminal, checking line settings,
 * the opening exchange, reassembly of split replies, stale input, reopening, failed opens and
 * hang-ups. ComTransportTest wires a full DriverRig to the slave side while the test answers as
 * the controller on the master side; log lines carry the rig's fixed clock time 12:34:56.
 * ComWriteWatchdog uses a bare transport to show that a write the line cannot take within
 * kWriteWatchdog is cancelled, while the port stays open.
 */
#include "platform/ComTransport.h"

#include "DriverRig.h"
#include "PseudoTerminal.h"
#include "link/wire/FurnaceTables.h"

#include <QSignalSpy>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace krn {
namespace {

using namespace std::chrono_literals;
using test::Bytes;

// The console's link over ComTransport on the slave of a pseudo-terminal pair; the test plays
// the controller on the master side.
class ComTransportTest : public ::testing::Test {
protected:
    // Without a pseudo-terminal pair none of the tests can run, so the fixture stops here.
    void SetUp() override { ASSERT_TRUE(pty.valid()); }

    QString port() const { return QString::fromStdString(pty.slavePath()); }

    // Answers the two requests every opening makes.
    void answerOpening() {
        // Every opening sends command 51 first and only then command 1; answering out of this
        // order would leave the link unidentified.
        const auto parameters = pty.nextCommand();
        ASSERT_TRUE(parameters);
        ASSERT_EQ(parameters->frame.command, 51);
        pty.send(test::parametersReply());
        const auto identify = pty.nextCommand();
        ASSERT_TRUE(identify);
        ASSERT_EQ(identify->frame.command, 1);
        pty.send(test::identityReply());
        // Identification is filled in asynchronously when the reply is read, so the helper polls
        // until the status shows it.
        ASSERT_TRUE(test::waitFor([&] { return rig.link.status().identified; }));
    }

    test::PseudoTerminal pty;
    test::DriverRig<ComTransport> rig;
};

TEST_F(ComTransportTest, opensTheLineAt9600Baud8N1WithoutFlowControl) {
    ASSERT_TRUE(rig.driver.openPort(port()));

    const termios line = pty.settings();
    EXPECT_EQ(cfgetospeed(&line), B9600);
    EXPECT_EQ(cfgetispeed(&line), B9600);
    EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    // Parity, two stop bits and hardware flow control must all be off; together with CS8 this is
    // 8N1.
    EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_EQ(line.c_iflag & (IXON | IXOFF), 0u);
    // Raw bytes: no echo, no line editing.
    EXPECT_EQ(line.c_lflag & (ECHO | ICANON), 0u);
}

TEST_F(ComTransportTest, identifyGoesOutAsItsFrameAndTheReplyFillsTheStatus) {
    ASSERT_TRUE(rig.driver.openPort(port()));

    const auto parameters = pty.nextCommand();
    ASSERT_TRUE(parameters);
    // The third byte, 0x33, is 51, the command the opening always sends first.
    EXPECT_EQ(parameters->bytes, (Bytes{0xFF, 0x01, 0x33, 0x00, 0x34}));
    pty.send(test::parametersReply());

    const auto identify = pty.nextCommand();
    ASSERT_TRUE(identify);
    EXPECT_EQ(identify->bytes, (Bytes{0xFF, 0x01, 0x01, 0x00, 0x02}));
    pty.send(test::identityReply());

    ASSERT_TRUE(test::waitFor([&] { return rig.link.status().identified; }));
    const FurnaceStatus& status = rig.link.status();
    EXPECT_EQ(status.modelCode, 23);
    EXPECT_EQ(status.firmwareMajor, 2);
    EXPECT_EQ(status.firmwareMinor, 15);
    EXPECT_EQ(status.serialNumber, 230417u);
    EXPECT_EQ(status.controllerParams[37], 0x11);
    const auto panel = furnacePanelText(rig.link.panel(), status, Language::English);
    ASSERT_TRUE(panel);
    EXPECT_NE(panel->find("KRN 2.0 STUDIO"), std::string::npos);
}

TEST_F(ComTransportTest, aReplyArrivingInPiecesIsDecodedOnceComplete) {
    ASSERT_TRUE(rig.driver.openPort(port()));
    answerOpening();

    rig.driver.raise(Request::Status);
    ASSERT_TRUE(pty.nextCommand());
    const Bytes reply = test::statusReply();
    // Only the first four bytes of the status reply are sent, so the frame is incomplete until the
    // rest follows.
    pty.send(Bytes(reply.begin(), reply.begin() + 4));
    test::spin(50ms);
    // 50 ms of event processing with half a frame in hand must not produce a decoded status.
    EXPECT_FALSE(rig.link.status().statusReceived);
    pty.send(Bytes(reply.begin() + 4, reply.end()));

    ASSERT_TRUE(test::waitFor([&] { return rig.link.status().statusReceived; }));
    EXPECT_EQ(rig.link.status().temperature, 812);
}

TEST_F(ComTransportTest, bytesWaitingBeforeTheOpeningAreDiscarded) {
    // A whole status reply is waiting in the line before the console opens it; were it kept, it
    // would be taken as the answer to the first command.
    pty.send(test::statusReply());

    ASSERT_TRUE(rig.driver.openPort(port()));
    ASSERT_TRUE(pty.nextCommand());
    // The link must still wait for the answer to its first command, which proves the stale reply
    // was dropped when the port opened.
    test::spin(100ms);

    EXPECT_FALSE(rig.link.status().statusReceived);
    EXPECT_TRUE(rig.link.awaitingReply());
}

TEST_F(ComTransportTest, openingTheOpenPortAgainLogsItsClosingAndStartsAfresh) {
    ASSERT_TRUE(rig.driver.openPort(port()));
    answerOpening();

    ASSERT_TRUE(rig.driver.openPort(port()));

    const std::string name = pty.slavePath();
    // The log keeps its newest line first, which is why lastLine reads front(): index 2 is the
    // first opening, 1 the closing and 0 the reopening.
    ASSERT_EQ(rig.log.lines().size(), 3u);
    EXPECT_EQ(rig.log.lines()[2], "12:34:56 " + name + " успешно открыт.");
    EXPECT_EQ(rig.log.lines()[1], "12:34:56 " + name + " закрыт.");
    EXPECT_EQ(rig.log.lines()[0], "12:34:56 " + name + " успешно открыт.");
    // The window caption names the port that is open.
    EXPECT_EQ(rig.driver.caption().toStdString(), "KRN CONSOLE - " + name);
    const auto again = pty.nextCommand();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->frame.command, 51);
}

TEST_F(ComTransportTest, aSymbolicLinkToThePortOpensIt) {
    const std::filesystem::path link = rig.logs / "furnace-port";
    std::filesystem::create_symlink(pty.slavePath(), link);

    ASSERT_TRUE(rig.driver.openPort(QString::fromStdString(link.string())));

    EXPECT_EQ(rig.lastLine(), "12:34:56 " + link.string() + " успешно открыт.");
    const auto first = pty.nextCommand();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->frame.command, 51);
}

TEST_F(ComTransportTest, portsThatCannotBeOpenedAreLoggedAndStayClosed) {
    const std::filesystem::path plainFile = rig.logs / "not-a-port";
    std::ofstream(plainFile) << "text";
    // A path that does not exist and an ordinary file both count as ports that cannot be opened.
    for (const std::string& target : {std::string("/dev/krn-no-such-port"), plainFile.string()}) {
        SCOPED_TRACE(target);
        EXPECT_FALSE(rig.driver.openPort(QString::fromStdString(target)));
        EXPECT_EQ(rig.lastLine(), "12:34:56 Ошибка: порт " + target + " открыть не удалось.");
        EXPECT_FALSE(rig.transport.isOpen());
        EXPECT_FALSE(rig.link.isOpen());
        EXPECT_FALSE(rig.driver.lastError().empty());
    }
    // After two failed opens no caption was ever set.
    EXPECT_TRUE(rig.driver.caption().isEmpty());
}

TEST_F(ComTransportTest, aControllerThatHangsUpClosesTheLinkAndShowsNoFurnace) {
    ASSERT_TRUE(rig.driver.openPort(port()));
    answerOpening();
    // Counts linkClosed so the test can tell the hang-up closed the link exactly once.
    QSignalSpy closings(&rig.driver, &LinkDriver::linkClosed);

    // Closing the master side is what the slave sees as the controller hanging up.
    pty.closeMaster();

    ASSERT_TRUE(test::waitFor([&] { return !rig.driver.isOpen(); }));
    EXPECT_EQ(closings.count(), 1);
    EXPECT_FALSE(rig.transport.isOpen());
    EXPECT_EQ(rig.lastLine(), "12:34:56 " + pty.slavePath() + " закрыт.");
    EXPECT_EQ(rig.link.panel(), FurnacePanel::NoFurnace);
}

// The transport alone, to see what the write watchdog does with bytes the line has not taken.
class ComWriteWatchdog : public ::testing::Test {
protected:
    void SetUp() override {
        test::qtApp();
        ASSERT_TRUE(pty.valid());
        transport.open(pty.slavePath());
        ASSERT_TRUE(transport.isOpen());
    }

    test::PseudoTerminal pty;
    ComTransport transport;
};

TEST_F(ComWriteWatchdog, bytesStillUnsentAfterHalfASecondAreDiscarded) {
    // Far more than the pseudo-terminal buffers while nobody reads the other end.
    const Bytes flood(4 << 20, 0x55);
    transport.write(flood);
    EXPECT_TRUE(transport.watchdogArmed());

    // Waiting 200 ms past the watchdog period gives it time to fire and cancel the write.
    test::spin(ComTransport::kWriteWatchdog + 200ms);

    EXPECT_EQ(transport.cancelledWrites(), 1u);
    EXPECT_TRUE(transport.isOpen());
    // What the line held is all that ever reaches the controller.
    const std::size_t delivered = pty.drain().size();
    test::spin(100ms);
    EXPECT_LT(delivered + pty.drain().size(), flood.size());
}

TEST_F(ComWriteWatchdog, aWriteThatWentOutIsLeftAlone) {
    transport.write(Bytes{0xFF, 0x01, 0x03, 0x00, 0x04});
    test::spin(ComTransport::kWriteWatchdog + 200ms);

    EXPECT_EQ(transport.cancelledWrites(), 0u);
    EXPECT_EQ(pty.drain(), (Bytes{0xFF, 0x01, 0x03, 0x00, 0x04}));
}

} // namespace
} // namespace krn
