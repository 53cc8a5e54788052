/*
 * Checks VirtualTime, which moves a VirtualClock from one due VirtualTimer to the next and tells
 * the world how much time passed before each firing. The world also gets to deliver its pending
 * output. StepWorld records each elapsed step and hands out as many deliveries as it has waiting.
 * The fixture's timer callbacks log their firing time in milliseconds since the start, and one of
 * them gives the world output to deliver.
 */
#include "core/VirtualTime.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace krn {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

// A device that remembers how time passed for it and has a number of outputs waiting.
class StepWorld final : public VirtualWorld {
public:
    void elapse(milliseconds step) override { steps.push_back(step); }
    bool deliver() override {
        if (waiting == 0)
            return false;
        --waiting;
        ++delivered;
        return true;
    }

    std::vector<milliseconds> steps;
    int waiting = 0;
    int delivered = 0;
};

class VirtualTimeTest : public ::testing::Test {
protected:
    VirtualTimeTest() {
        time.add(poll);
        time.add(once);
        poll.onTimeout = [this] {
            fired.push_back("poll@" + std::to_string(elapsedMs()));
        };
        once.onTimeout = [this] {
            fired.push_back("once@" + std::to_string(elapsedMs()));
            world.waiting = 2; // it asked the device something
        };
    }
    long long elapsedMs() const {
        return std::chrono::duration_cast<milliseconds>(clock.steadyNow() - origin).count();
    }

    // Members are built in declaration order: origin reads the clock, time needs the clock and the
    // world, and the timers need the clock, so each must stay declared below what it uses.
    VirtualClock clock{{2025, 1, 15, 9, 0, 0, 0}};
    const std::chrono::steady_clock::time_point origin = clock.steadyNow();
    StepWorld world;
    VirtualTime time{clock, world};
    // The second argument makes poll repeat after each firing, while once fires a single time.
    VirtualTimer poll{clock, true};
    VirtualTimer once{clock, false};
    std::vector<std::string> fired;
};

TEST_F(VirtualTimeTest, timersFireInTheOrderTheyComeDueAndTheWorldAgesBetweenThem) {
    poll.start(800ms);
    once.start(1000ms);

    time.runFor(2000ms);

    EXPECT_EQ(fired, (std::vector<std::string>{"poll@800", "once@1000", "poll@1600"}));
    // The clock steps to each due time: 0 to 800, to 1000, to 1600 (poll restarts from its own
    // firing), then the last 400 ms to reach 2000.
    EXPECT_EQ(world.steps, (std::vector<milliseconds>{800ms, 200ms, 600ms, 400ms}));
    EXPECT_EQ(world.delivered, 2); // what the device sent was delivered until it fell quiet
    EXPECT_FALSE(once.isActive());
    EXPECT_EQ(elapsedMs(), 2000);
    // Two seconds after a start on the whole minute, the local seconds read 2.
    EXPECT_EQ(clock.localNow().second, 2);
}

TEST_F(VirtualTimeTest, aWaitEndsAtTheEventAfterWhichItWasToldToStop) {
    poll.start(800ms);
    once.start(1000ms);

    // runUntil checks the condition after each event and stops right there, before the deadline,
    // returning true.
    const bool stopped = time.runUntil(origin + 5000ms, [this] { return !once.isActive(); });

    EXPECT_TRUE(stopped);
    EXPECT_EQ(elapsedMs(), 1000);
    EXPECT_EQ(fired, (std::vector<std::string>{"poll@800", "once@1000"}));
    // With a condition that never holds, it stops at the deadline and returns false; poll's next
    // firing at 1600 is not reached.
    EXPECT_FALSE(time.runUntil(origin + 1500ms, [] { return false; }));
    EXPECT_EQ(elapsedMs(), 1500);
}

} // namespace
} // namespace krn
