#include "run/IdleClose.h"

#include "support/SupervisionFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace krn {
namespace {

class IdleCloseTest : public test::Supervised {
protected:
    void idleFor(int seconds, bool operationIdle = true) {
        for (int second = 0; second < seconds; ++second) {
            idle.tick(operationIdle);
            settle(); // what a close sent is answered before the next second
        }
    }
    // The closings the furnace heard.
    long closings() const {
        return std::count_if(
            controller.received.begin(), controller.received.end(), [](const LinkFrame& frame) {
                return frame.command == 10 && frame.length > 0 && frame.data[0] == 1;
            });
    }

    test::FakeFurnace controller;
    IdleClose idle{link, run, furnace.manual()};
};

TEST_F(IdleCloseTest, theChamberClosesAfterFiveIdleMinutesOnlyWithALinkAndNoOperation) {
    struct IdleCase {
        const char* name;
        bool linkOpen;
        bool operationIdle;
        int seconds;
        long closings;
        std::uint16_t idleLeft;
    };
    // A link, once open, stays open for the cases after it.
    const IdleCase cases[] = {
        {"noLinkOpen", false, true, 600, 0, 0},
        {"justShortOfFiveMinutes", true, true, 299, 0, 299},
        {"fiveMinutes", true, true, 300, 1, 0},
        {"tenMinutes", true, true, 600, 2, 0},
        {"anOperationIsFollowed", true, false, 600, 0, 0},
    };
    for (const IdleCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.linkOpen && !link.isOpen()) {
            startWithFurnaceOnCom(controller);
            pump();
        }
        ASSERT_EQ(link.isOpen(), c.linkOpen);
        controller.received.clear();
        run.idleSeconds = 0;

        idleFor(c.seconds, c.operationIdle);

        EXPECT_EQ(closings(), c.closings);
        // nothing waits to be sent to a furnace connected later
        EXPECT_TRUE(link.state().requests.empty());
        EXPECT_EQ(run.idleSeconds, c.idleLeft);
    }
}

TEST_F(IdleCloseTest, theOperatorsActivityStartsTheCountAgain) {
    startWithFurnaceOnCom(controller);
    pump();
    idleFor(299);
    idle.activity();
    idleFor(299);
    furnace.sbChamberOpenClick(); // the chamber buttons are activity too
    settle();
    controller.received.clear();
    idleFor(299);
    EXPECT_EQ(closings(), 0);
    idleFor(1);
    EXPECT_EQ(closings(), 1);
}

} // namespace
} // namespace krn
