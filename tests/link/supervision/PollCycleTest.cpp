#include "link/wire/StatusText.h"
#include "support/SupervisionFixture.h"

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>

namespace krn {
namespace {

using namespace std::chrono_literals;
using test::Bytes;
using test::FakeFurnace;

class PollCycleTest : public test::Supervised {
protected:
    void SetUp() override { startWithFurnaceOnCom(controller); }

    // The furnace goes silent; the first tick after it still finds its last reply.
    void silence() {
        controller.answering = false;
        ticks(1);
    }

    FakeFurnace controller;
};

TEST_F(PollCycleTest, answeredTickAsksForTheStatusReadsInTheirOrder) {
    ticks(1);
    controller.received.clear();
    ticks(1);
    EXPECT_EQ(controller.commands(), (Bytes{15, 1, 56, 72, 4, 99, 3}));
    // the economy setting is read, not written
    EXPECT_EQ(controller.received[3].length, 1);
    EXPECT_EQ(controller.received[3].data[0] & 0x80, 0x80);
    EXPECT_EQ(poll.packetErrorText(), "PacketERR=0");
    EXPECT_GE(power.keeps, 2);
}

TEST_F(PollCycleTest, officeWindowAddsItsMeasurementReads) {
    handOver.setOfficeFormOpen(true);
    ticks(1);
    controller.received.clear();
    ticks(1);
    EXPECT_TRUE(controller.receivedCommand(57));
    EXPECT_TRUE(controller.receivedCommand(55));
}

TEST_F(PollCycleTest, furnaceThatStopsAnsweringIsCountedThenClosedAndSearchedAtTheFifteenthMiss) {
    silence();
    // each tick loses the command the previous one sent: first the remaining status reads, then
    // the status request every miss makes
    const Bytes lost{15, 1, 56, 72, 4, 99, 3, 3, 3, 3, 3, 3, 3, 3};
    for (std::size_t miss = 1; miss <= lost.size(); ++miss) {
        ticks(1);
        EXPECT_EQ(poll.packetErrorText(),
                  "PacketERR=" + std::to_string(miss) + "," + std::to_string(lost[miss - 1]));
        EXPECT_EQ(link.phase(), LinkPhase::Lost);
        EXPECT_TRUE(link.isOpen()) << "closed after miss " << miss;
    }
    EXPECT_EQ(currentStatusText(link, Language::Russian), "Нет печи");
    EXPECT_EQ(currentStatusText(link, Language::English), "No furnace");
    EXPECT_EQ(logCount(" Установка порта соединения."), 0);

    ticks(1); // the 15th miss: the link is closed and searched for; COM1 stays silent
    runFor(FurnaceSearch::kProbeWait);
    EXPECT_EQ(logCount(" Установка порта соединения."), 1);
    EXPECT_EQ(ports.openedPorts, (std::vector<std::string>{"COM1", "COM1"}));
    EXPECT_EQ(logCount(" COM1 закрыт."), 1);
    EXPECT_EQ(logCount(" печь не найдена."), 1);
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(link.phase(), LinkPhase::Closed);
    EXPECT_TRUE(session.reconnecting); // the port dialog shows the lost link
    // the lost link is reported once and the operator asked for the port
    EXPECT_EQ(logCount(" Потеряна связь с КРН"), 1);
    EXPECT_EQ(portDialog.execs, 1);
    EXPECT_TRUE(pollTimer.isActive());
}

TEST_F(PollCycleTest, oneAnsweredTickResetsTheShownCountAndTheCountTowardsASearch) {
    silence();
    ticks(10);
    EXPECT_EQ(poll.missedReplies(), 10);
    controller.answering = true;
    ticks(1); // the command of the last missed tick is still lost
    ticks(1);
    EXPECT_EQ(poll.packetErrorText(), "PacketERR=0");
    EXPECT_EQ(link.phase(), LinkPhase::Polling);

    silence();
    ticks(14);
    EXPECT_TRUE(link.isOpen());
    EXPECT_EQ(logCount(" Установка порта соединения."), 0);
    ticks(1);
    EXPECT_EQ(logCount(" Установка порта соединения."), 1);
}

TEST_F(PollCycleTest, automaticSearchSwitchedOffNeverClosesTheLink) {
    portDialog.autoSearch = false;
    silence();
    ticks(40);
    EXPECT_TRUE(link.isOpen());
    EXPECT_EQ(poll.missedReplies(), 40);
    EXPECT_EQ(logCount(" Установка порта соединения."), 0);
    EXPECT_EQ(ports.openedPorts.size(), 1u);
}

TEST_F(PollCycleTest, lostProgramTransferStopsEveryTransfer) {
    link.raise(Request::LayerRecord);
    link.raise(Request::OldLayerRecord);
    controller.answering = false;
    pump();
    EXPECT_EQ(link.pendingCommand(), 112);
    ticks(1);
    EXPECT_EQ(poll.packetErrorText(), "PacketERR=1,112");
    EXPECT_EQ(logCount(" Ошибка: пульт не отвечает."), 1);
    // a lost status read is no transfer
    ticks(1);
    EXPECT_EQ(logCount(" Ошибка: пульт не отвечает."), 1);
    // the controller answers again and is polled, but hears nothing more of either transfer
    controller.answering = true;
    const std::size_t mark = controller.received.size();
    ticks(2);
    const Bytes all = controller.commands();
    const Bytes heard(all.begin() + static_cast<std::ptrdiff_t>(mark), all.end());
    EXPECT_NE(std::find(heard.begin(), heard.end(), 3), heard.end()); // status read
    for (const int record : {112, 6})
        EXPECT_EQ(std::find(heard.begin(), heard.end(), record), heard.end()) << record;
}

TEST_F(PollCycleTest, answeredAndMissedTicksAreCountedAsCompleted) {
    const std::uint64_t before = poll.completedTicks();
    ticks(2);
    EXPECT_EQ(poll.completedTicks(), before + 2);
    silence();
    ticks(2);
    EXPECT_EQ(poll.completedTicks(), before + 5);
}

TEST_F(PollCycleTest, ticksWhileASearchRunsAreNotCounted) {
    silence();
    ticks(14);
    const std::uint64_t before = poll.completedTicks();
    ticks(1); // the 15th miss starts a search
    EXPECT_EQ(poll.completedTicks(), before);
    runFor(FurnaceSearch::kProbeWait);
    // the lost link's search ends its tick
    EXPECT_EQ(poll.completedTicks(), before + 1);
}

class NoPortTest : public test::Supervised {};

TEST_F(NoPortTest, withoutAnyLinkTheFurnaceIsSearchedForEverySixteenTicks) {
    poll.searchAtStartUp();
    runFor(10ms);
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(logCount(" печь не найдена."), 1);
    EXPECT_EQ(logCount(" Установка порта соединения."), 0); // the start-up search logs no choice
    ticks(15);
    EXPECT_EQ(logCount(" Установка порта соединения."), 0);
    ticks(1);
    EXPECT_EQ(logCount(" Установка порта соединения."), 1);
    ticks(16);
    EXPECT_EQ(logCount(" Установка порта соединения."), 2);
    // nothing to warn about: no furnace was ever found
    EXPECT_EQ(portDialog.execs, 0);
}

TEST_F(NoPortTest, aStartUpSearchWhosePortsStayedSilentAsksTheOperatorForThePortOnce) {
    FakeFurnace silent;
    silent.answering = false;
    ports.serialPorts.emplace_back("COM3", &silent);
    portDialog.choice = {PortDialogResult::Cancel, {}};
    poll.searchAtStartUp();
    runFor(FurnaceSearch::kProbeWait + 10ms);
    EXPECT_EQ(logCount(" печь не найдена."), 1);
    EXPECT_EQ(portDialog.execs, 1);
    EXPECT_EQ(logCount(" Порт не выбран."), 1);
    EXPECT_TRUE(pollTimer.isActive());
    // the lost-link notice belongs to a furnace that was found once
    EXPECT_EQ(logCount(" Потеряна связь с КРН"), 0);
}

TEST_F(NoPortTest, aFurnacePluggedToAPortIsFoundByTheNextSearch) {
    poll.searchAtStartUp();
    ticks(4);
    FakeFurnace controller;
    ports.serialPorts.emplace_back("COM7", &controller);
    ticks(12);
    runFor(FurnaceSearch::kProbeWait);
    EXPECT_TRUE(link.isOpen());
    EXPECT_EQ(logCount(" COM7 успешно открыт."), 1);
    ticks(2);
    EXPECT_TRUE(controller.receivedCommand(99));
    EXPECT_EQ(currentStatusText(link, Language::English), "KRN 2.0 STUDIO-PRESS v: 1.05");
}

} // namespace
} // namespace krn
