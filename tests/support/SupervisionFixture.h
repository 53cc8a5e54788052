#pragma once

#include "support/FurnaceRig.h"
#include "support/fakes/FakeFurnace.h"
#include "support/fakes/FurnaceEnd.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace krn::test {

// The real Furnace over fake ports and devices with fake controllers behind them, in virtual
// time (FurnaceRig). The parts a test looks at are named here as the furnace gives them.
class Supervised : public ::testing::Test, public FurnaceRig {
protected:
    // The console starts with `controller` behind COM1 and finds it.
    void startWithFurnaceOnCom(FurnaceEnd& controller) {
        ports.serialPorts.emplace_back("COM1", &controller);
        poll.searchAtStartUp();
        runFor(FurnaceSearch::kProbeWait + milliseconds(10));
        ASSERT_TRUE(link.isOpen());
    }

    // The link's driver is told of requests raised on the furnace's parts directly, as the
    // furnace tells it of its own, and the replies come in.
    void pump() {
        linkPump.requestRaised();
        settle();
    }

    // The log's lines, oldest first, without their time of day.
    std::vector<std::string> logTexts() const {
        std::vector<std::string> texts;
        for (auto line = log.lines().rbegin(); line != log.lines().rend(); ++line)
            texts.push_back(line->substr(kTimeOfDayLength));
        return texts;
    }
    int logCount(const std::string& text) const {
        const auto texts = logTexts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }

    FurnaceLink& link = furnace.link();
    LinkSession& session = furnace.session();
    FurnaceSearch& search = furnace.search();
    ManualPortSelection& manual = furnace.manualSelection();
    ServiceOperation& operation = furnace.operation();
    ServiceHandOver& handOver = furnace.handOver();
    PollCycle& poll = furnace.poll();
    RunState& run = furnace.run();
    RunControl& runControl = furnace.runControl();
    DeviceListener& hotplug = furnace.deviceListener();

private:
    static constexpr std::size_t kTimeOfDayLength = 8; // "hh:mm:ss"
};

} // namespace krn::test
