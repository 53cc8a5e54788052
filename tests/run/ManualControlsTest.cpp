/*
 * Presses the furnace window's manual buttons after putting the fake furnace into a given state,
 * and checks which commands reach it as pairs of command and first payload byte. Opening, closing,
 * heating and pumping go out only when the run flags, the vacuum and the pump state allow them.
 * The chamber buttons follow with a status read and count as operator activity even when refused.
 * Reset stops the furnace and clears the standby operation only when no run flag is set. With no
 * open link, no press leaves anything queued for a furnace connected later.
 */
#include "support/SupervisionFixture.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace krn {
namespace {

using Sent = std::vector<std::pair<int, int>>; // command, first payload byte (-1: none)

enum class Button { Open, Close, Heat, Pump, Reset };

class ManualButtons : public test::Supervised {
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

    test::FakeFurnace controller;
};

struct ManualCase {
    const char* name;
    Button button;
    std::uint8_t stateBits;
    std::uint8_t vacuum;
    std::uint8_t runFlags;
    Sent sent;
};

class ManualControlsTest : public ManualButtons,
                           public ::testing::WithParamInterface<ManualCase> {};

// State and vacuum values for the fake to report; kPumpOn is or-ed into the state bits to show a
// running pump.
constexpr std::uint8_t kClosed = 3;
constexpr std::uint8_t kClosing = 1;
constexpr std::uint8_t kPumpOn = 0x08;
// A non-zero idle count before the click shows whether the click reset it to zero.
constexpr std::uint16_t kIdleBefore = 120;

TEST_P(ManualControlsTest, aButtonSendsItsRequestOnlyWhenAllowedAndTheChamberButtonsReadStatus) {
    const ManualCase& c = GetParam();
    startWithFurnaceOnCom(controller);
    controller.stateBits = c.stateBits;
    controller.vacuum = c.vacuum;
    link.raise(Request::Status);
    pump(); // the console sees the state the case describes
    run.runFlags = c.runFlags;
    run.idleSeconds = kIdleBefore;
    // Standby is set beforehand so that a reset which goes through can be seen returning the
    // operation to None.
    operation.set(ServiceOp::StandbyMode);
    // Only frames received after this mark belong to the click.
    const std::size_t before = controller.received.size();

    click(c.button);
    settle();

    EXPECT_EQ(controller.receivedSince(before), c.sent);
    // Reset ends the operation only with no run flag set; a reset during a firing leaves
    // StandbyMode in place.
    const bool resetDone = c.button == Button::Reset && c.runFlags == 0;
    EXPECT_EQ(operation.is(ServiceOp::None), resetDone);
    // the chamber buttons are the operator's activity, allowed or not
    const bool chamberButton = c.button == Button::Open || c.button == Button::Close;
    EXPECT_EQ(run.idleSeconds, chamberButton ? 0 : kIdleBefore);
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
        // Each case's name becomes the name of its parameterised test.
        return std::string(param.param.name);
    });

using ManualControlsWithoutLinkTest = ManualButtons;

TEST_F(ManualControlsWithoutLinkTest, buttonsPressedWithNoLinkDoNothingToAFurnaceConnectedLater) {
    ASSERT_FALSE(link.isOpen());
    for (Button button : {Button::Open, Button::Close, Button::Heat, Button::Pump})
        click(button);

    startWithFurnaceOnCom(controller);
    pump();

    // None of commands 10, 11 or 12 arrives, so the clicks made without a link queued nothing.
    EXPECT_FALSE(controller.receivedCommand(10)); // chamber
    EXPECT_FALSE(controller.receivedCommand(11)); // heater
    EXPECT_FALSE(controller.receivedCommand(12)); // pump
}

} // namespace
} // namespace krn
