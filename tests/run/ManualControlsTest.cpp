#include "support/SupervisionFixture.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace krn {
namespace {

using Sent = std::vector<std::pair<int, int>>; // command, first payload byte (-1: none)

enum class Button { Open, Close, Heat, Pump, Reset };

struct ManualCase {
    const char* name;
    Button button;
    std::uint8_t stateBits;
    std::uint8_t vacuum;
    std::uint8_t runFlags;
    Sent sent;
};

class ManualControlsTest : public test::Supervised,
                           public ::testing::WithParamInterface<ManualCase> {
protected:
    void click(Button button) {
        switch (button) {
        case Button::Open:
            return furnace.sbChamberOpenClick();
        case Button::Close:
            return furnace.sbChamberCloseClick();
        case Button::Heat:
            return furnace.sbTemperatureClick();
        case Button::Pump:
            return furnace.sbPressureClick();
        case Button::Reset:
            return furnace.sbRstClick();
        }
    }

    Sent sentSince(std::size_t first) const {
        Sent sent;
        for (std::size_t i = first; i < controller.received.size(); ++i) {
            const LinkFrame& frame = controller.received[i];
            sent.emplace_back(frame.command, frame.length > 0 ? frame.data[0] : -1);
        }
        return sent;
    }

    test::FakeFurnace controller;
};

constexpr std::uint8_t kClosed = 3;
constexpr std::uint8_t kClosing = 1;
constexpr std::uint8_t kPumpOn = 0x08;

TEST_P(ManualControlsTest, aButtonSendsItsRequestOnlyWhenAllowedAndTheChamberButtonsReadStatus) {
    const ManualCase& c = GetParam();
    startWithFurnaceOnCom(controller);
    controller.stateBits = c.stateBits;
    controller.vacuum = c.vacuum;
    link.raise(Request::Status);
    pump(); // the console sees the state the case describes
    run.runFlags = c.runFlags;
    operation.set(ServiceOp::StandbyMode);
    const std::size_t before = controller.received.size();

    click(c.button);
    settle();

    EXPECT_EQ(sentSince(before), c.sent);
    const bool resetDone = c.button == Button::Reset && c.runFlags == 0;
    EXPECT_EQ(operation.is(ServiceOp::None), resetDone);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ManualControlsTest,
    ::testing::Values(
        ManualCase{"openWhenIdle", Button::Open, kClosed, 0, 0, {{10, 2}, {3, -1}}},
        ManualCase{
            "openWhileMovingStopsTheDrive", Button::Open, kClosing, 0, 0, {{10, 0}, {3, -1}}},
        ManualCase{"openUnderVacuumOnlyReads", Button::Open, kClosed, 3, 0, {{3, -1}}},
        ManualCase{"openJustBelowTheVacuumLimit", Button::Open, kClosed, 2, 0, {{10, 2}, {3, -1}}},
        ManualCase{"openWithThePumpOnOnlyReads", Button::Open, kClosed | kPumpOn, 0, 0, {{3, -1}}},
        ManualCase{"openDuringAFiringOnlyReads", Button::Open, kClosed, 0, FiringRun, {{3, -1}}},
        ManualCase{"closeWhenIdle", Button::Close, 4, 0, 0, {{10, 1}, {3, -1}}},
        ManualCase{"closeDuringPressingOnlyReads", Button::Close, 4, 0, PressingRun, {{3, -1}}},
        ManualCase{"heatWhenIdle", Button::Heat, kClosed, 0, 0, {{11, 1}, {3, -1}}},
        ManualCase{"heatDuringAFiringDoesNothing", Button::Heat, kClosed, 0, FiringRun, {}},
        ManualCase{"pumpWhenIdle", Button::Pump, kClosed, 0, 0, {{12, 2}, {3, -1}}},
        ManualCase{"pumpDuringPressingDoesNothing", Button::Pump, kClosed, 0, PressingRun, {}},
        ManualCase{"resetWhenIdleStops", Button::Reset, kClosed, 0, 0, {{2, -1}}},
        ManualCase{"resetDuringAFiringDoesNothing", Button::Reset, kClosed, 0, FiringRun, {}}),
    [](const ::testing::TestParamInfo<ManualCase>& param) {
        return std::string(param.param.name);
    });

} // namespace
} // namespace krn
