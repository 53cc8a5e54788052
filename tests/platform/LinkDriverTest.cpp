/*
 * Tests LinkDriver over a FakeTransport, which records each command code the driver sends and lets
 * the test deliver reply bytes. The commands list is checked right after each call, so sending
 * happens within that call. Opening sends one request. Each delivered reply lets the next raised
 * or queued request go out. Nothing is sent while a reply is awaited, a pause runs or a dialog box
 * is open. Parameterised cases check the log lines for opening, closing and a refused port in both
 * languages. The other cases check the caption, a link that goes away by itself and a quiet close.
 */
#include "DriverRig.h"
#include "link/wire/FurnaceTables.h"
#include "support/fakes/FakeTransport.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace krn {
namespace {

using namespace std::chrono_literals;
using test::Bytes;

class LinkDriverTest : public ::testing::Test {
protected:
    // Opens "COM3" and answers the two requests of the opening.
    void openAndAnswer() {
        ASSERT_TRUE(rig.driver.openPort("COM3"));
        rig.transport.deliver(test::parametersReply());
        rig.transport.deliver(test::identityReply());
        // The request sent on opening comes first, then the one sent right after the parameter
        // reply.
        ASSERT_EQ(rig.transport.commands, (Bytes{51, 1}));
    }

    test::DriverRig<test::FakeTransport> rig;
};

TEST_F(LinkDriverTest, openingAsksForParametersAndIdentityEachRightAfterTheLastReply) {
    QSignalSpy changes(&rig.driver, &LinkDriver::statusChanged);
    ASSERT_TRUE(rig.driver.openPort("COM3"));
    EXPECT_EQ(rig.transport.commands, (Bytes{51}));

    rig.transport.deliver(test::parametersReply());
    EXPECT_EQ(rig.transport.commands, (Bytes{51, 1}));
    rig.transport.deliver(test::identityReply());

    // The reply's model is a known one, so the panel shows the model and no dialog box appears.
    EXPECT_EQ(rig.link.status().modelCode, 23);
    EXPECT_EQ(rig.link.status().serialNumber, 230417u);
    EXPECT_EQ(rig.link.panel(), FurnacePanel::Model);
    EXPECT_EQ(changes.count(), 3); // opened, two replies
}

TEST_F(LinkDriverTest, aRaisedRequestGoesOutAtOnceWhenNothingIsInFlight) {
    openAndAnswer();
    rig.driver.raise(Request::Status);
    // Nothing is awaited, so the status request, code 3, is written during raise itself.
    EXPECT_EQ(rig.transport.commands.back(), 3);
}

TEST_F(LinkDriverTest, aRequestRaisedWhileAwaitingAReplyWaitsForIt) {
    openAndAnswer();
    rig.driver.raise(Request::Status);
    rig.driver.raise(Request::Mode);
    // Status went out and is now awaited. Mode stays queued, so the count stays at three.
    EXPECT_EQ(rig.transport.commands.size(), 3u);

    rig.transport.deliver(test::statusReply());
    // The status reply both sets the temperature and lets the queued Mode request, code 99, go
    // out.
    EXPECT_EQ(rig.transport.commands.back(), 99);
    EXPECT_EQ(rig.link.status().temperature, 812);
}

TEST_F(LinkDriverTest, requestsRaisedOnTheLinkItselfGoOutWhenTheDriverIsTold) {
    openAndAnswer();
    rig.link.raise(Request::ZoneTime);
    // Raising on the link alone sends nothing. The driver picks the request up only when
    // requestRaised is called.
    EXPECT_EQ(rig.transport.commands.size(), 2u);
    rig.driver.requestRaised();
    EXPECT_EQ(rig.transport.commands.back(), 56);
}

TEST_F(LinkDriverTest, aPauseAskedForAfterAStopHoldsTheNextCommandUntilItHasPassed) {
    openAndAnswer();
    rig.driver.raise(Request::Stop);
    // The reply with code 2 answers Stop and asks for a pause, so the status raised next is held
    // and the last command stays 2.
    rig.transport.deliver(test::replyBytes(2, {1}));
    rig.driver.raise(Request::Status);
    EXPECT_EQ(rig.transport.commands.back(), 2);

    // Advancing the rig's clock by 500ms ends the pause. waitFor runs the event loop so the held
    // request can go out.
    rig.clock.advance(500ms);
    EXPECT_TRUE(test::waitFor([&] { return rig.transport.commands.back() == 3; }, 2s));
}

TEST_F(LinkDriverTest, nothingIsSentWhileAReplysBoxIsOpenAndBytesMeanwhileAreFedAfter) {
    ASSERT_TRUE(rig.driver.openPort("COM3"));
    rig.transport.deliver(test::parametersReply());
    std::size_t sentWhileOpen = 0;
    // Runs while the box is shown: the request raised and the reply delivered here must neither be
    // sent nor be lost.
    rig.dialogs.whileOpen = [&](const DialogMessage&) {
        rig.driver.raise(Request::Status);
        rig.transport.deliver(test::statusReply());
        sentWhileOpen = rig.transport.commands.size();
    };

    rig.transport.deliver(test::identityReply(99)); // an unknown model: one box

    ASSERT_EQ(rig.dialogs.shown.size(), 1u);
    // Two commands at that moment: the status request stayed back while the box was open.
    EXPECT_EQ(sentWhileOpen, 2u);
    // Once the box closed, the status request went out, and the reply delivered during the box was
    // parsed, giving temperature 812.
    EXPECT_EQ(rig.transport.commands, (Bytes{51, 1, 3}));
    EXPECT_EQ(rig.link.status().temperature, 812);
}

// Expected log tails for one language: after the port name on opening and on closing, and after
// the time for a refused port.
struct LogCase {
    Language language;
    const char* opened;
    const char* closed;
    const char* cannotOpen;
};

class LinkDriverLog : public ::testing::TestWithParam<LogCase> {
protected:
    // The language is set in the constructor, before any test body runs, so every line the rig
    // logs is in it.
    LinkDriverLog() { rig.catalogue.setLanguageIndex(GetParam().language); }
    test::DriverRig<test::FakeTransport> rig;
};

TEST_P(LinkDriverLog, openingTheOpenPortAgainClosesItFirst) {
    ASSERT_TRUE(rig.driver.openPort("COM3"));
    EXPECT_EQ(rig.lastLine(), std::string("12:34:56 COM3") + GetParam().opened);

    ASSERT_TRUE(rig.driver.openPort("COM3"));
    // With three lines in total, the close sits between the two openings.
    ASSERT_EQ(rig.log.lines().size(), 3u);
    EXPECT_EQ(rig.log.lines()[1], std::string("12:34:56 COM3") + GetParam().closed);
    EXPECT_EQ(rig.log.lines()[0], std::string("12:34:56 COM3") + GetParam().opened);
    // Each opening sends its first request again.
    EXPECT_EQ(rig.transport.commands, (Bytes{51, 51}));
}

TEST_P(LinkDriverLog, aPortThatCannotBeOpenedIsLoggedAndLeavesTheLinkClosed) {
    ASSERT_TRUE(rig.driver.openPort("COM3"));
    // The fake refuses this name, so the next open fails after COM3 has already been closed.
    rig.transport.refused.insert("COM9");
    QSignalSpy captions(&rig.driver, &LinkDriver::captionChanged);

    EXPECT_FALSE(rig.driver.openPort("COM9"));

    // The error line has no port prefix, only the time and then the text.
    EXPECT_EQ(rig.lastLine(), std::string("12:34:56") + GetParam().cannotOpen);
    EXPECT_EQ(rig.log.lines()[1], std::string("12:34:56 COM3") + GetParam().closed);
    EXPECT_FALSE(rig.driver.isOpen());
    EXPECT_FALSE(rig.link.isOpen());
    // A failed open does not change the caption.
    EXPECT_EQ(captions.count(), 0);
    rig.driver.raise(Request::Status);
    // The link stays closed, so the raised request sends nothing.
    EXPECT_EQ(rig.transport.commands, (Bytes{51}));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LinkDriverLog,
    ::testing::Values(LogCase{Language::Russian, " успешно открыт.", " закрыт.",
                              " Ошибка: порт COM9 открыть не удалось."},
                      LogCase{Language::English, " successfully opened.", " closed.",
                              " Error: port COM9 can't be opened."}),
    [](const auto& param) {
        return param.param.language == Language::English ? "English" : "Russian";
    });

TEST_F(LinkDriverTest, theCaptionNamesTheOpenedPort) {
    QSignalSpy captions(&rig.driver, &LinkDriver::captionChanged);
    ASSERT_TRUE(rig.driver.openPort("ttyACM0"));
    ASSERT_EQ(captions.count(), 1);
    EXPECT_EQ(captions.at(0).at(0).toString(), "KRN CONSOLE - ttyACM0");
    // The caption is readable both through the signal and through the Qt property.
    EXPECT_EQ(rig.driver.property("caption").toString(), "KRN CONSOLE - ttyACM0");
}

TEST_F(LinkDriverTest, aLinkThatGoesAwayByItselfIsLoggedAndShowsNoFurnace) {
    openAndAnswer();
    QSignalSpy closings(&rig.driver, &LinkDriver::linkClosed);

    // The transport goes away without closeLink. The driver still emits linkClosed once and logs
    // the close, here in Russian because no language was set.
    rig.transport.lose();

    EXPECT_EQ(closings.count(), 1);
    EXPECT_FALSE(rig.link.isOpen());
    EXPECT_EQ(rig.lastLine(), "12:34:56 COM3 закрыт.");
    const auto panel = furnacePanelText(rig.link.panel(), rig.link.status(), Language::Russian);
    ASSERT_TRUE(panel);
    EXPECT_EQ(*panel, "Нет печи");
}

TEST_F(LinkDriverTest, aQuietCloseWritesNoLine) {
    openAndAnswer();
    const std::size_t lines = rig.log.lines().size();
    rig.driver.closeLink(LinkDriver::CloseLog::Quiet);
    EXPECT_FALSE(rig.driver.isOpen());
    EXPECT_EQ(rig.log.lines().size(), lines);
    // A quiet close keeps the model panel, whereas a lost link shows no furnace.
    EXPECT_EQ(rig.link.panel(), FurnacePanel::Model);
}

} // namespace
} // namespace krn
