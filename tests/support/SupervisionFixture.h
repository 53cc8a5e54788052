#pragma once

#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "link/supervision/FurnaceSearch.h"
#include "link/supervision/HidHotplug.h"
#include "link/supervision/LinkSession.h"
#include "link/supervision/ManualPortSelection.h"
#include "link/supervision/PollCycle.h"
#include "link/supervision/PortOpener.h"
#include "link/wire/FurnaceLink.h"
#include "run/ModeReactions.h"
#include "run/PressingFlaskNotice.h"
#include "run/RunControl.h"
#include "run/RunState.h"
#include "service/ServiceHandOver.h"
#include "service/ServiceOperation.h"
#include "support/TempFolder.h"
#include "support/fakes/FakeByteSink.h"
#include "support/fakes/FakeClock.h"
#include "support/fakes/FakeDialogs.h"
#include "support/fakes/FakeFurnace.h"
#include "support/fakes/FakeLinkPorts.h"
#include "support/fakes/FakeModeWindows.h"
#include "support/fakes/FakePortDialog.h"
#include "support/fakes/FakePowerGuard.h"
#include "support/fakes/FakeProgramming.h"
#include "support/fakes/FakeReport.h"
#include "support/fakes/FakeSound.h"
#include "support/fakes/FakeTimer.h"
#include "support/fakes/FakeTransferWatch.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace krn::test {

using std::chrono::milliseconds;

// One furnace's link with its supervision and run control, wired as the console wires them,
// over fake ports and devices and in virtual time. The fixture plays the shell: it dispatches
// whenever a reply was handled or a request raised, restarts the poll timer on every command
// sent and fires the timers as the clock reaches them.
class Supervised : public ::testing::Test, public LinkObserver, public RequestNotifier {
protected:
    Supervised() {
        link.setObserver(this);
        link.setProgrammingSource(&programming);
        pollTimer.onTimeout = [this] {
            poll.Timer1Timer();
        };
        searchTimer.onTimeout = [this] {
            search.onTimeout();
        };
        hotplugTimer.onTimeout = [this] {
            hotplug.onTimeout();
        };
        poll.setModeWatcher(&reactions);
        poll.setTransferWatch(&transfers);
        poll.setRequestNotifier(this);
        operation.attach(ServiceOp::Program, flaskNotice);
    }

    void commandSent(std::uint8_t) override { pollTimer.start(PollCycle::interval); }
    void replyHandled(const HandledReply&) override {}
    void pollingHeld(bool) override {}
    void requestRaised() override { pump(); }

    void pump() {
        do {
            link.onBytes(wire.takeInbox());
            link.checkReply(runKind(run));
        } while (link.dispatch());
    }

    // Lets virtual time pass, firing the timers as they come due.
    void runFor(milliseconds span) {
        const auto end = clock.steadyNow() + span;
        pump();
        while (VirtualTimer* next = nextDue(end)) {
            advanceTo(next->due());
            next->fire();
            pump();
        }
        advanceTo(end);
    }
    void ticks(int count) { runFor(PollCycle::interval * count); }

    // The console starts with `furnace` behind COM1 and finds it.
    void startWithFurnaceOnCom(FurnaceEnd& furnace) {
        ports.serialPorts.emplace_back("COM1", &furnace);
        poll.searchAtStartUp();
        runFor(FurnaceSearch::probeWait + milliseconds(10));
        ASSERT_TRUE(link.isOpen());
    }

    // The log's lines, oldest first, without their time of day.
    std::vector<std::string> logTexts() const {
        std::vector<std::string> texts;
        for (auto line = log.lines().rbegin(); line != log.lines().rend(); ++line)
            texts.push_back(line->substr(timeOfDayLength));
        return texts;
    }
    int logCount(const std::string& text) const {
        const auto texts = logTexts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }

    FakeClock clock;
    // Furnaces whose time runs with the clock (the simulated ones).
    std::vector<FurnaceEnd*> livingFurnaces;
    TempFolder logsFolder;
    MessageCatalogue catalogue;
    MessageLog log{clock, logsFolder.path()};
    FakeByteSink wire;
    FakeDialogs dialogs;
    FakePortDialog portDialog;
    FakePowerGuard power;
    FakeSound sound;
    FakeModeWindows windows;
    FakeReport report;
    FakeTransferWatch transfers;
    FakeProgramming programming;
    VirtualTimer pollTimer{clock, true};
    VirtualTimer searchTimer{clock, false};
    VirtualTimer hotplugTimer{clock, false};

    FurnaceLink link{wire, clock, catalogue, dialogs};
    FakeLinkPorts ports{wire, link, log, catalogue};
    LinkSession session;
    PortOpener opener{link, session, ports, ports, ports};
    FurnaceSearch search{link,       opener,      session, ports,    ports,
                         portDialog, searchTimer, log,     catalogue};
    ManualPortSelection manual{portDialog, opener, search, session, log, catalogue};
    ServiceOperation operation;
    ServiceHandOver handOver{link, operation};
    PollCycle poll{{link, session, opener, search, manual, portDialog, pollTimer, power, handOver,
                    log, catalogue}};
    RunState run;
    RunControl runControl{link, run, operation, log, catalogue};
    ModeReactions reactions{{link, run, runControl, operation, dialogs, sound, log, catalogue,
                             windows, report, "tada.wav", this}};
    PressingFlaskNotice flaskNotice{link, run, dialogs, log, catalogue};
    HidHotplug hotplug{link,   opener,       session, ports,    portDialog,
                       search, hotplugTimer, log,     catalogue};

private:
    static constexpr std::size_t timeOfDayLength = 8; // "hh:mm:ss"

    VirtualTimer* nextDue(std::chrono::steady_clock::time_point end) {
        VirtualTimer* next = nullptr;
        for (VirtualTimer* timer : {&pollTimer, &searchTimer, &hotplugTimer})
            if (timer->isActive() && timer->due() <= end && (!next || timer->due() < next->due()))
                next = timer;
        return next;
    }
    void advanceTo(std::chrono::steady_clock::time_point moment) {
        if (moment <= clock.steadyNow())
            return;
        const auto step = std::chrono::duration_cast<milliseconds>(moment - clock.steadyNow());
        clock.advance(step);
        for (FurnaceEnd* furnace : livingFurnaces) {
            const Bytes sent = furnace->elapse(step);
            if (furnace == wire.connected)
                wire.append(sent);
        }
    }
};

} // namespace krn::test
