/*
 * Runs the console's own FurnaceLink against the simulated model 23 controller in virtual time and
 * checks that the decoded status follows the simulator. It covers identification, parameters and
 * temperature at the start, then chamber movement, the pump and vacuum. Requests are raised on the
 * link, and the scenario runs forward until a condition holds or a time limit passes.
 */
#include "support/TransferSimHarness.h"

#include <gtest/gtest.h>

namespace krn::test {
namespace {

constexpr std::uint8_t kChamberClosed = 3;
constexpr std::uint8_t kChamberOpened = 4;

// The console's own link talking to the simulated controller: the reads and commands an
// operator's first minutes with a furnace consist of, decoded into the furnace status.
class LinkSimulatorScenario : public ::testing::Test {
protected:
    SimulatorScenario furnace{23};
    // The status as decoded by the link, not the simulator's own state.
    const FurnaceStatus& status() const { return furnace.link.status(); }
    std::uint8_t chamber() const { return status().chamber(); }

    void readStatus() {
        furnace.link.raise(Request::Status);
        // Gives the status request 200 ms of virtual time to be answered before the test reads the
        // result.
        furnace.runFor(200ms);
    }
    // Polls the status until `done`, as the poll cycle would.
    bool pollUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
        return furnace.runUntil(
            [&] {
                // Raises Status only when no reply is awaited, so at most one request is in flight
                // while waiting.
                if (!furnace.link.awaitingReply())
                    furnace.link.raise(Request::Status);
                return done();
            },
            limit);
    }
};

TEST_F(LinkSimulatorScenario, identifiesReadsParametersAndStatus) {
    // Identification has already completed by the time the fixture is built.
    ASSERT_TRUE(status().identified);
    EXPECT_EQ(status().modelCode, 23);
    EXPECT_EQ(status().serialNumber, simulatorFor(23).identity.serialNumber);

    furnace.link.raise(Request::ReadParameters);
    readStatus();
    EXPECT_EQ(status().controllerParams, furnace.simulator.parameters().bytes());
    EXPECT_TRUE(status().statusReceived);
    // Temperatures are compared within 1 °C rather than exactly.
    EXPECT_NEAR(status().temperature, furnace.simulator.snapshot().temperature, 1.0);
}

TEST_F(LinkSimulatorScenario, chamberMovesThroughItsStatesAndThePumpBuildsVacuumOnlyWhenClosed) {
    furnace.link.raise(Request::OpenChamber);
    ASSERT_TRUE(pollUntil([&] { return chamber() == kChamberOpened; }, 30s));

    furnace.link.raise(Request::Pump);
    EXPECT_TRUE(pollUntil([&] { return status().pumpOn(); }, 5s));
    furnace.runFor(5s);
    readStatus();
    EXPECT_EQ(status().vacuum, 0) << "an open chamber holds no vacuum";

    furnace.link.raise(Request::CloseChamber);
    // Closing is seen first as a moving chamber, within 3 s, before the chamber reports closed.
    EXPECT_TRUE(pollUntil([&] { return status().chamberMoving(); }, 3s));
    EXPECT_TRUE(pollUntil([&] { return chamber() == kChamberClosed; }, 30s));

    EXPECT_TRUE(pollUntil([&] { return status().vacuum >= 50; }, 60s))
        << "vacuum reached " << int(status().vacuum) << " %";

    // Opening again must release the built vacuum back to zero.
    furnace.link.raise(Request::OpenChamber);
    EXPECT_TRUE(pollUntil([&] { return chamber() == kChamberOpened; }, 30s));
    EXPECT_TRUE(pollUntil([&] { return status().vacuum == 0; }, 30s));
}

} // namespace
} // namespace krn::test
